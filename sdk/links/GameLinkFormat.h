#pragma once
// The one form of the game's links, checked strictly because a link is outside input:
//   pellow://link?type=KIND[&value=VALUE][&text=TEXT]
// Names are type, value and text (any case, each at most once, type required); the kind is
// letters, digits and "_"; a value or text is up to 64 letters, digits, "_", "-" or ".". Nothing
// else is accepted: no other scheme, host, path, port, user, fragment, escape or character.
#include <optional>
#include <string>
#include <string_view>

#include "sdk/links/DynamicLink.h"

namespace sdk::links {

class GameLinkFormat {
public:
    static constexpr std::string_view Prefix = "pellow://link";
    static constexpr size_t MaxLength = 256;

    // The link, or none (with the reason) when it is not of the game's form.
    static std::optional<DynamicLink> Parse(std::string_view text, std::string* reason = nullptr);
};

}  // namespace sdk::links
