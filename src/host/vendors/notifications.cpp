/*
 * Writes reminders down and keeps them in a list until they are cancelled. No timer runs here: a
 * due time passing triggers nothing.
 */
#include "host/vendors/notifications.hpp"

namespace host {

void NotificationStandIn::registerApp(std::function<void(const engine::NotificationEvent&)> listener) {
    record("registerApp");
    listener_ = std::move(listener);
}

void NotificationStandIn::schedule(const engine::Date& dueUtc, const engine::NotificationOptions& options) {
    // Zero padding keeps the width fixed, as in "2024-03-05T07:08:09Z".
    const std::string due = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", dueUtc.year, dueUtc.month, dueUtc.day,
                                        dueUtc.hour, dueUtc.minute, dueUtc.second);
    record("schedule {}", due);
    journal().note("reminder", {{"due", due}, {"text", options.alert}, {"sound", options.sound}});
    scheduled.push_back({dueUtc, options});
}

void NotificationStandIn::cancelAll() {
    record("cancelAll");
    // Empties the list; the journal keeps its notes of the reminders.
    scheduled.clear();
}

}  // namespace host
