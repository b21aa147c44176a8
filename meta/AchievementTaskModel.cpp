/*
 * Holds one task row as the text it was loaded with and turns that text into enums and numbers on
 * demand. from_json builds the row through the constructor, which only stores the strings. The
 * getters parse later and keep the result in mutable fields, so even const reads write to the
 * object.
 */
#include "meta/AchievementTaskModel.h"

namespace Vantor {

AchievementTaskModel::AchievementTaskModel(std::string uid, std::string idText, std::string typeText,
                                           std::string groupId, std::string countText, std::string rewardId,
                                           bool active)
    : _uid(std::move(uid)),
      _idText(std::move(idText)),
      _typeText(std::move(typeText)),
      _groupId(std::move(groupId)),
      _countText(std::move(countText)),
      _rewardId(std::move(rewardId)),
      _active(active) {}

EAchievementTaskItem AchievementTaskModel::AchievementId() const {
    // The value none doubles as "not parsed yet", so a successful parse is kept and a text that
    // names no kind is tried again.
    if (_achievementId == EAchievementTaskItem::none && !_idText.empty()) TryParse(_idText, _achievementId);
    return _achievementId;
}

EAchievementType AchievementTaskModel::Type() const {
    if (_type == EAchievementType::none && !_typeText.empty()) TryParse(_typeText, _type);
    return _type;
}

int AchievementTaskModel::Count() const {
    // The starting -1 means unread. A text such as "abc" stores 0, which ends the parsing and
    // makes Active() false.
    if (_count < 0 && !_countText.empty()) {
        long long value = 0;
        _count = EnumNames<EAchievementType>::ParseWholeNumber(_countText, value) ? static_cast<int>(value) : 0;
    }
    return _count;
}

bool AchievementTaskModel::Active() const { return _active && Count() > 0; }

void from_json(const nlohmann::json& json, AchievementTaskModel& row) {
    // A number 25 becomes "25"; a missing key, a fraction or a null becomes an empty text.
    const auto text = [&json](const char* key) {
        const auto it = json.find(key);
        if (it == json.end()) return std::string();
        if (it->is_string()) return it->get<std::string>();
        return it->is_number_integer() ? std::to_string(it->get<long long>()) : std::string();
    };
    const auto active = json.find("active");
    row = AchievementTaskModel(text("uid"), text("id"), text("type"), text("group_id"), text("count"),
                               text("reward_id"), active != json.end() && active->is_boolean() && active->get<bool>());
}

}  // namespace Vantor
