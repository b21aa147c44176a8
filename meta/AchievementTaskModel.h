#pragma once
// One task row of the balance tables. Every column is text, parsed on first read.
#include <string>

#include <nlohmann/json.hpp>

#include "meta/EAchievementTaskItem.h"
#include "meta/EAchievementType.h"

namespace Vantor {

class AchievementTaskModel {
public:
    AchievementTaskModel() = default;
    AchievementTaskModel(std::string uid, std::string idText, std::string typeText, std::string groupId,
                         std::string countText, std::string rewardId, bool active);

    const std::string& UID() const { return _uid; }
    const std::string& AchievementIdText() const { return _idText; }
    const std::string& TypeText() const { return _typeText; }
    const std::string& GroupId() const { return _groupId; }
    const std::string& RewardId() const { return _rewardId; }

    // The id text as a task kind; none while it names no kind (tried again on the next read).
    EAchievementTaskItem AchievementId() const;
    // The type text as a type; none while it names no type.
    EAchievementType Type() const;
    // The count text as a number: 0 for a text that is no integer, -1 for an empty text.
    int Count() const;
    // The active flag is set and the count is above 0.
    bool Active() const;

private:
    std::string _uid;
    std::string _idText;
    std::string _typeText;
    std::string _groupId;
    std::string _countText;
    std::string _rewardId;
    bool _active = false;
    mutable EAchievementTaskItem _achievementId = EAchievementTaskItem::none;
    mutable EAchievementType _type = EAchievementType::none;
    mutable int _count = -1;
};

// Keys "uid", "id", "type", "group_id", "count" (text or number), "reward_id", "active".
void from_json(const nlohmann::json& json, AchievementTaskModel& row);

}  // namespace Vantor
