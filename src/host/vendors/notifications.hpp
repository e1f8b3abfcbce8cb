/*
 * Holds the reminders that the game has scheduled and the listener for notification events.
 * Scheduling fills the list but sends nothing; an event reaches the listener through `send`, which
 * drops it if no listener has been registered.
 */
#pragma once

#include "engine/vendors.hpp"
#include "host/vendors/standIn.hpp"

namespace host {

class NotificationStandIn : public engine::NotificationCentre, public StandIn {
public:
    struct Scheduled {
        engine::Date dueUtc;
        engine::NotificationOptions options;
    };

    using StandIn::StandIn;

    void registerApp(std::function<void(const engine::NotificationEvent&)> listener) override;
    void schedule(const engine::Date& dueUtc, const engine::NotificationOptions& options) override;
    void cancelAll() override;

    /// A notification reaches the running app, at the start of the next frame.
    void send(engine::NotificationEvent event) { answer(listener_, std::move(event)); }

    // In the order of the calls, not of the due times; equal reminders are kept side by side.
    std::vector<Scheduled> scheduled;

private:
    std::function<void(const engine::NotificationEvent&)> listener_;
};

}  // namespace host
