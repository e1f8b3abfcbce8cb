#include "race/rules/gearbox.hpp"

#include <algorithm>

namespace race {
namespace {

// The revs bounce off both ends of their range, which makes the needle tremble there.
constexpr double kRevsOffLimiter = 49;
constexpr double kStallRevs = 5;
constexpr double kIdleRevs = 7;

}  // namespace

void shiftGears(Gearbox& box, double speed, double personMax) {
    // The speed range falls into equal bands, one for each gear; the gear follows the reading a frame late.
    const int gear = std::min(static_cast<int>(box.view * (box.gears / box.km)) + 1, box.gears);
    box.view = speed * box.km / personMax;

    if (box.rpm > kMaxRevs) box.rpm = kRevsOffLimiter;
    if (box.rpm < kStallRevs) box.rpm = kIdleRevs;
    if (gear != box.gear) box.rpm = gear > box.gear ? 0 : kMaxRevs;
    box.gear = gear;

    box.rpmValue = std::min(static_cast<int>(box.rpm * box.gears / kMaxRevs) + 1, box.gears);
}

}  // namespace race
