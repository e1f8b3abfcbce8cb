/*
 * Shows a desktop to the game as its device. There are two separate clocks: the calendar, which a
 * test or tool can stop at a moment, and the uptime, which runs on from the object's construction
 * regardless. The journal is held by reference and must outlive the device.
 */
#pragma once

#include <optional>
#include <vector>

#include <sys/types.h>

#include "engine/device.hpp"
#include "host/journal.hpp"

namespace host {

class Device : public engine::Device {
public:
    /// Without `browser`, a URL is only noted in the journal.
    Device(engine::SystemInfo info, Journal& journal, bool browser);

    const engine::SystemInfo& info() const override { return info_; }
    // After setDate(1000) each call gives 1000; without a date it follows the system clock.
    std::time_t now() const override { return date_ ? *date_ : std::time(nullptr); }
    std::chrono::microseconds uptime() const override;
    double memoryKilobytes() const override;
    std::string newUuid() override;

    void openUrl(std::string_view url) override;
    void vibrate(std::string_view kind) override { journal_.note("vibrate", {{"type", kind}}); }
    /// A window has none.
    void hideStatusBar() override {}

    /// Stops the calendar at that moment.
    void setDate(std::time_t moment) { date_ = moment; }
    void setLocale(std::string language, std::string country);

private:
    void launchBrowser(std::string url);

    engine::SystemInfo info_;
    Journal& journal_;
    bool browser_;
    std::optional<std::time_t> date_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    // Openers that were started and not yet collected.
    std::vector<pid_t> launched_;
};

}  // namespace host
