#pragma once

#include <ctime>

namespace engine {

/// A moment on the calendar. The present one comes from `Device::now`.
struct Date {
    int year = 1970;
    int month = 1;  ///< 1 to 12.
    int day = 1;    ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;

    static Date local(std::time_t moment);
    static Date utc(std::time_t moment);

    /// Calendar days since 1 January 1970; summer time does not disturb the difference of two.
    int dayNumber() const;
    static Date fromDayNumber(int days);

    friend bool operator==(const Date&, const Date&) = default;
};

}  // namespace engine
