/*
 * Parses the text anew on each call and without exceptions: malformed text gives a discarded
 * value, which is answered with none.
 */
#include "engine/platform/ResourceRequest.h"

namespace engine {

std::optional<nlohmann::json> ResourceRequest::Json() const
{
    if (!text_)
        return std::nullopt;
    auto j = nlohmann::json::parse(*text_, nullptr, false);
    if (j.is_discarded())
        return std::nullopt;
    return j;
}

} // namespace engine
