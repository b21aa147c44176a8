#pragma once
// A link that opened the game: its whole text and its query part (after the first "?").
#include <string>

namespace sdk::links {

struct DynamicLink {
    std::string absoluteUri;
    std::string query;

    bool HasQuery() const { return !query.empty(); }
};

}  // namespace sdk::links
