/*
 * Looks names up by a linear scan and joins the matching values in stored order.
 */
#include "services/mobile/NameValueCollection.h"

#include <cctype>

namespace Vantor::Firebase {

namespace {
// The casts to unsigned char are needed because std::tolower is undefined for negative char
// values, such as bytes of UTF-8 text.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
}  // namespace

std::optional<std::string> NameValueCollection::Get(std::string_view name) const {
    // With a=1 and A=2 stored, "a" reads "1,2".
    std::optional<std::string> joined;
    for (const auto& [entryName, value] : _entries) {
        if (!SameName(entryName, name)) continue;
        if (joined) *joined += "," + value;
        else joined = value;
    }
    return joined;
}

}  // namespace Vantor::Firebase
