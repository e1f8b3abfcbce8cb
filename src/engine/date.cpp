/*
 * Converts between moments, calendar fields and day numbers counted from 1 January 1970.
 */
#include "engine/date.hpp"

#include <chrono>

namespace engine {
namespace {

constexpr std::time_t kSecondsPerDay = 86'400;

Date fromFields(std::time_t moment, std::tm* (*split)(const std::time_t*, std::tm*)) {
    std::tm fields{};
    // A moment that cannot be split gives the default Date, 1 January 1970.
    if (!split(&moment, &fields)) return {};
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

}  // namespace

Date Date::local(std::time_t moment) {
    return fromFields(moment, localtime_r);
}

Date Date::utc(std::time_t moment) {
    return fromFields(moment, gmtime_r);
}

int Date::dayNumber() const {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return static_cast<int>(date.time_since_epoch().count());
}

Date Date::fromDayNumber(int days) {
    return utc(days * kSecondsPerDay);
}

}  // namespace engine
