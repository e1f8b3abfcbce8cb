#pragma once

#include <ctime>

#include <gmock/gmock.h>

#include "service/server.hpp"
#include "support/testRuntime.hpp"

namespace online::test {

/// The shipped keys, and a database in memory.
inline service::Config serviceConfig() {
    service::Config config = service::readSettings({"data/settings.json"});
    config.database = ":memory:";
    return config;
}

/// Sets the calendar to noon, local time. Days beyond the month's end run on into the next.
inline void setDate(drive::Controls& app, int year, int month, int day) {
    std::tm noon{.tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900, .tm_isdst = -1};
    app.platform().device().setDate(std::mktime(&noon));
}

inline auto hasLineWith(const std::string& text) {
    return testing::Contains(testing::HasSubstr(text));
}

}  // namespace online::test
