/*
 * Checks a link from left to right and stops at the first thing that does not fit, giving the
 * reason. Length and prefix come first, then an optional slash and the question mark, then each
 * part between ampersands. Nothing is decoded or rewritten, so an accepted link carries its text
 * exactly as given.
 */
#include "sdk/links/GameLinkFormat.h"

#include <array>
#include <cctype>

namespace sdk::links {

namespace {

constexpr size_t MaxValueLength = 64;
constexpr std::array<std::string_view, 3> Names = {"type", "value", "text"};

// The cast is needed because isalnum is undefined for negative char values.
bool IsKindChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsValueChar(char c) { return IsKindChar(c) || c == '-' || c == '.'; }

// Only the link's side is lowered, so the entries of Names must stay lower case to match.
int NameIndex(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i) {
        if (name.size() != Names[i].size()) continue;
        bool same = true;
        for (size_t k = 0; k < name.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(name[k])) == Names[i][k];
        if (same) return static_cast<int>(i);
    }
    return -1;
}

std::optional<DynamicLink> Refuse(std::string* reason, const char* why) {
    if (reason) *reason = why;
    return std::nullopt;
}

}  // namespace

std::optional<DynamicLink> GameLinkFormat::Parse(std::string_view text, std::string* reason) {
    if (text.size() > MaxLength) return Refuse(reason, "too long");
    if (text.substr(0, Prefix.size()) != Prefix) return Refuse(reason, "not a link of the game");
    std::string_view rest = text.substr(Prefix.size());
    if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    if (rest.empty() || rest.front() != '?') return Refuse(reason, "no query");
    const std::string_view query = rest.substr(1);

    std::array<bool, Names.size()> seen{};
    std::string_view parts = query;
    while (true) {
        const size_t amp = parts.find('&');
        // Without a further ampersand `amp` is npos and the part is all that remains. A trailing
        // ampersand leaves an empty part, which has no '=' and is refused.
        const std::string_view part = parts.substr(0, amp);
        const size_t eq = part.find('=');
        if (eq == std::string_view::npos) return Refuse(reason, "a part without a value");
        const int index = NameIndex(part.substr(0, eq));
        if (index < 0) return Refuse(reason, "an unknown name");
        if (seen[index]) return Refuse(reason, "a repeated name");
        seen[index] = true;
        const std::string_view value = part.substr(eq + 1);
        if (value.size() > MaxValueLength) return Refuse(reason, "a value too long");
        // Index 0 is `type`, so the order of Names matters here and in the final check.
        const bool isKind = index == 0;
        if (isKind && value.empty()) return Refuse(reason, "an empty type");
        for (char c : value)
            if (!(isKind ? IsKindChar(c) : IsValueChar(c))) return Refuse(reason, "a character out of place");
        if (amp == std::string_view::npos) break;
        parts.remove_prefix(amp + 1);
    }
    if (!seen[0]) return Refuse(reason, "no type");
    return DynamicLink{std::string(text), std::string(query)};
}

}  // namespace sdk::links
