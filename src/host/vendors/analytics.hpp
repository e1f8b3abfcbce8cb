/*
 * Stands in for web analytics and for the tracking permission. Screens and events go to the
 * journal as well as to the recorded calls, and the permission changes from undetermined to a
 * preset answer one frame after it is requested.
 */
#pragma once

#include "engine/vendors.hpp"
#include "host/vendors/standIn.hpp"

namespace host {

class WebAnalyticsStandIn : public engine::WebAnalytics, public StandIn {
public:
    using StandIn::StandIn;

    void init(const engine::WebAnalyticsSettings& given) override {
        record("init");
        // A copy, so that the settings can be inspected after `init`.
        settings = given;
    }

    void logScreen(std::string_view name) override {
        record("logScreen {}", name);
        journal().note("screen", {{"name", name}});
    }

    void logEvent(std::string_view category, std::string_view action, std::string_view label) override {
        record("logEvent {} {} {}", category, action, label);
        journal().note("analytics", {{"category", category}, {"action", action}, {"label", label}});
    }

    engine::WebAnalyticsSettings settings;
};

class TrackingStandIn : public engine::TrackingPermission, public StandIn {
public:
    using StandIn::StandIn;

    std::string status() const override { return status_; }

    void request() override {
        record("request");
        // Until the queue is delivered `status` still gives the old value. `playersAnswer` is read
        // at delivery, so a change made after the request still counts.
        later([this] { status_ = playersAnswer; });
    }

    /// Nobody is asked, so nobody has agreed.
    std::string playersAnswer = "denied";

private:
    std::string status_ = "notDetermined";
};

}  // namespace host
