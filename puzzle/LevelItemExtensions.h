#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

// The level id text "<location>_<level>" and the ordering of level positions. Location 0 (the
// free game) orders after every other location.
class LevelItemExtensions {
public:
    using Locations = std::vector<LocationItemPtr>;

    static std::string LevelIndexString(const LevelItem& level);
    static std::string LevelIndexString(int location, int level);
    // (1, 1) unless the text splits on '_' into exactly two parts; a part that does not read is 1.
    static LevelPosition ParseLevelIndexString(std::string_view text);
    // (index of the owning location or -1, level index).
    static LevelPosition LevelIndexVector(const LevelItem& level);

    static int CompareTo(const LevelItem* a, const LevelItem* b);
    static int CompareTo(const LevelItem* a, std::string_view levelId);
    static int CompareTo(const LevelItem* a, LevelPosition b);
    static int CompareTo(const LevelItem* a, int location, int level);
    static int CompareTo(int locationA, int levelA, int locationB, int levelB);
    static int CompareLevelTo(LevelPosition a, LevelPosition b);
    static int CompareLevelTo(std::string_view a, std::string_view b);

    static bool Equals(const LevelItem* a, const LevelItem* b);
    static bool Equals(const LevelItem* a, std::string_view levelId);
    static bool Equals(const LevelItem* a, LevelPosition b);

    // Level steps between two positions over the given locations.
    static int GetDistance(const Locations& locations, int locationA, int levelA, int locationB, int levelB);
    static int GetDistance(const Locations& locations, const LevelItem* a, std::string_view levelId);
    static int GetDistance(const Locations& locations, std::string_view a, std::string_view b);
    static int GetDistance(const Locations& locations, LevelPosition a, LevelPosition b);
    static int GetDistance(const Locations& locations, const LevelItem* a, LevelPosition b);
    static int GetDistance(const Locations& locations, const LevelItem* a, const LevelItem* b);
    // Over the locations of the levels manager of the level's location type.
    static int GetDistance(const LevelItem* a, std::string_view levelId);
};

}  // namespace Vantor::Words
