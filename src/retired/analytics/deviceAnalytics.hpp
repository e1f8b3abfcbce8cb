#pragma once

#include "engine/retiredVendors.hpp"
#include "engine/runtime.hpp"
#include "online/analytics.hpp"

namespace retired {

/// A back-end that talks to its service on a device only, and with the debug flag on writes every report to the
/// console wherever it runs.
class DeviceAnalytics : public online::Analytics {
protected:
    DeviceAnalytics(engine::Runtime& owner, bool debug) : runtime(owner), debug_(debug) {}

    bool onDevice() const { return runtime.device.info().onDevice(); }
    void printScreen(std::string_view name, std::string_view detail) const;
    void printEvent(std::string_view category, std::string_view action, std::string_view label) const;

    engine::Runtime& runtime;

private:
    void print(std::string_view title, std::string_view text) const;

    bool debug_;
};

}  // namespace retired
