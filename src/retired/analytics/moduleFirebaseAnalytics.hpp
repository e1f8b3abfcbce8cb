#pragma once

#include "retired/analytics/deviceAnalytics.hpp"

namespace retired::firebase {

/// Reports at once. The service takes no spaces in names, so each becomes "_".
class GAnalytics : public DeviceAnalytics {
public:
    /// The service needs no settings: all but `debug` are there so that it can take the place of any other back-end.
    GAnalytics(engine::Runtime& owner, std::string_view appName, std::string_view appVersion, std::string_view id1,
               std::string_view id2, bool debug);

    /// `detail` is the screen's class; an empty one stands for "EnterScreen".
    void SendScreen(std::string_view name, std::string_view detail = "") override;
    /// A screen with no class at all.
    void SendScreen(std::string_view name, std::nullopt_t none) { setScreen(name, none); }
    void SendEvent(std::string_view category, std::string_view action, std::string_view label) override;

private:
    void setScreen(std::string_view name, std::optional<std::string_view> screenClass);
};

}  // namespace retired::firebase
