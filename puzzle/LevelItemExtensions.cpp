/*
 * Turns level positions into id text and back, orders them and counts the steps between them. The
 * overloads for levels, id texts and index pairs deal with null or empty input and then reduce to
 * four integers: comparisons rest on PositionOrder, distances on the GetDistance that takes four
 * indexes. Equality is built on CompareTo, so two separate objects at the same position are equal.
 * Nothing is stored here; the GetDistance without a location list takes one from LevelManagers.
 */
#include "puzzle/LevelItemExtensions.h"
#include <charconv>
#include <climits>
#include <fmt/format.h>
#include "puzzle/LevelManagers.h"
#include "puzzle/LevelsManager.h"
#include "puzzle/LocationItem.h"

namespace Vantor::Words {

namespace {
// Location 0 (the free game) orders after every other location.
int PositionOrder(int locationA, int levelA, int locationB, int levelB) {
    // INT_MAX stands in for location 0 on both sides, so (0, 5) against (3, 1) gives 1, while (0,
    // 5) against (0, 7) still compares levels and gives -1.
    if (locationA == 0) locationA = INT_MAX;
    if (locationB == 0) locationB = INT_MAX;
    if (locationA == locationB && levelA == levelB) return 0;
    if (locationA != locationB) return locationA < locationB ? -1 : 1;
    return levelA < levelB ? -1 : 1;
}

int ReadPart(std::string_view part) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    // std::from_chars does not accept a leading plus, so it is removed first.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be a number that fits an int: " +7 " reads as 7, while "12a", an empty
    // part or an overflow gives 1.
    return part.empty() || ec != std::errc() || ptr != part.data() + part.size() ? 1 : value;
}

// Gives the place in the list, not the location's own index, because GetDistance walks the list
// between two places; -1 when the index is not listed.
int FindLocation(const LevelItemExtensions::Locations& locations, int locationIndex) {
    for (size_t i = 0; i < locations.size(); ++i)
        if (locations[i] && locations[i]->LocationIndex() == locationIndex) return static_cast<int>(i);
    return -1;
}
}  // namespace

std::string LevelItemExtensions::LevelIndexString(const LevelItem& level) {
    return LevelIndexString(level.LocationIndex, level.LevelIndex);
}

std::string LevelItemExtensions::LevelIndexString(int location, int level) { return fmt::format("{}_{}", location, level); }

LevelPosition LevelItemExtensions::ParseLevelIndexString(std::string_view text) {
    if (text.size() < 3) return {1, 1};
    const size_t split = text.find('_');
    // A second underscore spoils the text: "2_5" gives (2, 5), but "2_5_1" gives (1, 1).
    if (split == std::string_view::npos || text.find('_', split + 1) != std::string_view::npos) return {1, 1};
    return {ReadPart(text.substr(0, split)), ReadPart(text.substr(split + 1))};
}

// Asks the owning location for its index, so a level with no owner yields -1 even if its
// LocationIndex field is set.
LevelPosition LevelItemExtensions::LevelIndexVector(const LevelItem& level) {
    const auto location = level.LevelLocation();
    return {location ? location->LocationIndex() : -1, level.LevelIndex};
}

// A null first argument gives -1 before the second is looked at, so two nulls do not compare as 0;
// Equals tests for null itself.
int LevelItemExtensions::CompareTo(const LevelItem* a, const LevelItem* b) {
    if (!a) return -1;
    if (!b) return 1;
    return PositionOrder(a->LocationIndex, a->LevelIndex, b->LocationIndex, b->LevelIndex);
}

int LevelItemExtensions::CompareTo(const LevelItem* a, std::string_view levelId) {
    if (!a) return -1;
    if (LevelIndexString(*a) == levelId) return 0;
    return CompareTo(a, ParseLevelIndexString(levelId));
}

int LevelItemExtensions::CompareTo(const LevelItem* a, LevelPosition b) { return CompareTo(a, b.first, b.second); }

int LevelItemExtensions::CompareTo(const LevelItem* a, int location, int level) {
    if (!a) return -1;
    return PositionOrder(a->LocationIndex, a->LevelIndex, location, level);
}

int LevelItemExtensions::CompareTo(int locationA, int levelA, int locationB, int levelB) {
    return PositionOrder(locationA, levelA, locationB, levelB);
}

int LevelItemExtensions::CompareLevelTo(LevelPosition a, LevelPosition b) {
    return PositionOrder(a.first, a.second, b.first, b.second);
}

int LevelItemExtensions::CompareLevelTo(std::string_view a, std::string_view b) {
    if (a.empty()) return -1;
    if (b.empty()) return 1;
    if (a == b) return 0;
    return CompareLevelTo(ParseLevelIndexString(a), ParseLevelIndexString(b));
}

bool LevelItemExtensions::Equals(const LevelItem* a, const LevelItem* b) { return a && b && CompareTo(a, b) == 0; }

bool LevelItemExtensions::Equals(const LevelItem* a, std::string_view levelId) {
    return a && !levelId.empty() && CompareTo(a, levelId) == 0;
}

bool LevelItemExtensions::Equals(const LevelItem* a, LevelPosition b) { return a && CompareTo(a, b) == 0; }

int LevelItemExtensions::GetDistance(const Locations& locations, int locationA, int levelA, int locationB, int levelB) {
    if (locationA == locationB && levelA == levelB) return 0;
    // Puts the smaller position first, so the result is the same whichever way round the two are
    // passed.
    if (locationA > locationB || (locationA == locationB && levelA > levelB)) {
        std::swap(locationA, locationB);
        std::swap(levelA, levelB);
    }
    const int start = FindLocation(locations, locationA);
    const int end = FindLocation(locations, locationB);
    // No distance is counted when a location is not listed, or when the list order runs against
    // the index order.
    if (start < 0 || end < 0 || start > end) return 0;
    if (start == end) return levelB - levelA;
    // Levels left in the first location, the levels of those between, then the level index in the
    // last. With 10 levels in location 1 and 8 in location 2, (1, 7) to (3, 2) is 3 + 8 + 2 = 13.
    int distance = locations[start]->LevelsCount() - levelA;
    for (int i = start + 1; i < end; ++i) distance += locations[i]->LevelsCount();
    return distance + levelB;
}

int LevelItemExtensions::GetDistance(const Locations& locations, const LevelItem* a, std::string_view levelId) {
    if (!a || levelId.empty()) return 0;
    return GetDistance(locations, a, ParseLevelIndexString(levelId));
}

int LevelItemExtensions::GetDistance(const Locations& locations, std::string_view a, std::string_view b) {
    if (a.empty() || b.empty() || a == b) return 0;
    return GetDistance(locations, ParseLevelIndexString(a), ParseLevelIndexString(b));
}

int LevelItemExtensions::GetDistance(const Locations& locations, LevelPosition a, LevelPosition b) {
    return GetDistance(locations, a.first, a.second, b.first, b.second);
}

int LevelItemExtensions::GetDistance(const Locations& locations, const LevelItem* a, LevelPosition b) {
    if (!a) return 0;
    return GetDistance(locations, a->LocationIndex, a->LevelIndex, b.first, b.second);
}

int LevelItemExtensions::GetDistance(const Locations& locations, const LevelItem* a, const LevelItem* b) {
    if (!a || !b) return 0;
    return GetDistance(locations, a->LocationIndex, a->LevelIndex, b->LocationIndex, b->LevelIndex);
}

int LevelItemExtensions::GetDistance(const LevelItem* a, std::string_view levelId) {
    if (!a) return 0;
    const auto location = a->LevelLocation();
    const auto type = location ? location->LocationType() : ELocationType::Simple;
    // A level without an owner is measured over the Simple locations. The lookup does not create a
    // manager, so the distance is 0 until one has been made.
    LevelsManager* manager = LevelManagers::GetLevelManager(type);
    if (!manager) return 0;
    return GetDistance(manager->GetLocations(), a, levelId);
}

}  // namespace Vantor::Words
