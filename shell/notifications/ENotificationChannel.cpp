/*
 * Gives each channel its text name; the enum argument only selects the overload.
 */
#include "shell/notifications/ENotificationChannel.h"

namespace Vantor {

const ::Vantor::EnumNames<ENotificationChannel>& EnumTable(ENotificationChannel) {
    // NotificationManager files a channel with no entry here under Game.
    static constexpr ::Vantor::EnumNames<ENotificationChannel>::Entry entries[] = {
        {ENotificationChannel::Game, "Game"},
        {ENotificationChannel::HintWord, "HintWord"},
        {ENotificationChannel::Leaderboard, "Leaderboard"},
    };
    static const ::Vantor::EnumNames<ENotificationChannel> table{entries};
    return table;
}

}  // namespace Vantor
