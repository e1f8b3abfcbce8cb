/*
 * Formats a tick count as three two-digit fields: 3725 ticks read "01:02:05".
 */
#include "core/raceTime.hpp"

#include <fmt/core.h>

namespace core {

std::string raceTimeText(Ticks time) {
    return fmt::format("{:02}:{:02}:{:02}", time / kTicksPerMinute, time % kTicksPerMinute / kTicksPerSecond,
                       time % kTicksPerSecond);
}

}  // namespace core
