#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "engine/clock.hpp"

namespace engine {

/// What the run time reports itself to be.
struct SystemInfo {
    std::string platformName;  ///< "Android", "iPhone OS", or a desktop system's own name.
    std::string platform;      ///< The short lower-case form: "android", "ios", "linux"...
    std::string environment;   ///< "device" or "simulator".
    std::string appVersion;
    std::string country;   ///< The locale's two capital letters.
    std::string language;  ///< The locale's two small letters.

    bool android() const { return platformName == "Android"; }
    bool ios() const { return platformName == "iPhone OS"; }
    bool onDevice() const { return android() || ios(); }
    bool simulator() const { return environment == "simulator"; }
};

/// The machine's small services.
class Device {
public:
    virtual ~Device() = default;

    virtual const SystemInfo& info() const = 0;
    /// The date, in seconds since 1970.
    virtual std::time_t now() const = 0;
    /// Wall-clock time since the start, for measuring speed. Game time is the `Clock`'s.
    virtual std::chrono::microseconds uptime() const = 0;
    virtual double memoryKilobytes() const = 0;
    /// A version-4 UUID in capitals, from the system's random source.
    virtual std::string newUuid() = 0;

    virtual void openUrl(std::string_view url) = 0;
    /// A short buzz of the given kind, such as "impact".
    virtual void vibrate(std::string_view kind) = 0;
    virtual void hideStatusBar() = 0;
};

}  // namespace engine
