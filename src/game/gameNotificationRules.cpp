/*
 * Cancels before it schedules, so that repeated calls don't pile up reminders.
 */
#include "game/gameNotificationRules.hpp"

namespace game {

void MakeNotification(core::Notifications& notifications, const core::GameData& data) {
    // With reminders off, nothing is cancelled either: what is pending stays.
    if (!data.notificationIsActive) return;
    const engine::NotificationData custom{{"action", "nothing"}};
    notifications.CancellAllNotifications();
    notifications.SetNotification("Participate in new races and break records!!", custom, "1D");
    notifications.SetNotification("Come take the cars out of the garage and have fun!!", custom, "5D");
}

}  // namespace game
