#pragma once

#include "retired/analytics/deviceAnalytics.hpp"

namespace retired::flurry {

/// Reports a second later, on an ordinary timer: a scene that is cleared within that second takes the report with it.
class GAnalytics : public DeviceAnalytics {
public:
    GAnalytics(engine::Runtime& owner, std::string_view appName, std::string_view appVersion,
               std::string_view androidKey, std::string_view iosKey, bool debug);

    void SendScreen(std::string_view name, std::string_view detail = "") override;
    void SendEvent(std::string_view category, std::string_view action, std::string_view label) override;

private:
    void start(const engine::FlurrySettings& settings);
    void flurryListener(const engine::FlurryEvent& event) const;
    void sendLater(std::string_view name, engine::CustomData parameters);

    engine::Scope scope_{runtime};
};

}  // namespace retired::flurry
