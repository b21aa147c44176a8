/*
 * Gives each notification id its text name through one shared table.
 */
#include "shell/notifications/ENotificationId.h"

namespace Vantor {

const ::Vantor::EnumNames<ENotificationId>& EnumTable(ENotificationId) {
    static constexpr ::Vantor::EnumNames<ENotificationId>::Entry entries[] = {
        {ENotificationId::SecondDay, "SecondDay"},
        {ENotificationId::HintWord, "HintWord"},
        {ENotificationId::Leaderboard_EndNear, "Leaderboard_EndNear"},
        {ENotificationId::Leaderboard_Rewarded, "Leaderboard_Rewarded"},
        {ENotificationId::TestNotification, "TestNotification"},
    };
    // Built on the first call and returned by reference afterwards; the entries it is built from
    // are static as well.
    static const ::Vantor::EnumNames<ENotificationId> table{entries};
    return table;
}

}  // namespace Vantor
