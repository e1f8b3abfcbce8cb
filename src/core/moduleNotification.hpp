#pragma once

#include <chrono>
#include <string_view>

#include "engine/runtime.hpp"
#include "engine/vendors.hpp"

namespace core {

/// The delay that a code such as "10M", "1H" or "5D" stands for; 0 for a code without a unit or a number.
std::chrono::seconds delayOfCode(std::string_view code);

/// Local notifications. Off the device they only reach the console.
class Notifications {
public:
    explicit Notifications(engine::Runtime& runtime);

    void SetNotification(std::string_view text, const engine::NotificationData& custom, std::string_view delayCode);
    void CancellAllNotifications();
    void PrepareLocalNotification();

    /// Writes `notificationParameters` to the console.
    void GetNotificationParameters() const;
    void notificationListener(const engine::NotificationEvent& event);

    /// The custom data of the last local notification that arrived.
    engine::NotificationData notificationParameters;

private:
    engine::Runtime& runtime_;
    engine::Scope scope_{runtime_};
};

}  // namespace core
