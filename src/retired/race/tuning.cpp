/*
 * Fills the race::Tuning that the retired race runs on. Four of its entries are functions from
 * this file, which the shared rules call to shift gears, settle a crash, place the cans and slide
 * on oil. They keep no state between calls and change only the objects handed to them.
 */
#include "retired/race/tuning.hpp"

#include <algorithm>
#include <limits>

#include "core/functions/numbers.hpp"

namespace retired {
namespace {

// Every car has the same speedometer, and a new gear for each stretch of it.
constexpr double kKmPerSpeed = 11.4;
constexpr int kKmPerGear = 72;

constexpr double kRevsOffLimiter = 28;
constexpr double kStallRevs = 4;
constexpr double kIdleRevs = 6;
constexpr double kRevsAfterGearUp = 2;
constexpr double kRevsAfterGearDown = 28;

constexpr int kCrashesPerCan = 2;

void shiftGears(race::Gearbox& box, double speed, double /*topSpeed*/) {
    box.view = std::floor(speed * kKmPerSpeed);
    // A speed of 16 shows 182 km/h, and 182 / 72 + 1 is gear 3.
    const int gear = static_cast<int>(box.view) / kKmPerGear + 1;

    if (box.rpm > kRevBars) box.rpm = kRevsOffLimiter;
    if (box.rpm < kStallRevs) box.rpm = kIdleRevs;
    // Comes after the limits, because the 2 revs of a gear up lie below the stall limit and would
    // turn into 6 at once.
    if (gear != box.gear) box.rpm = gear > box.gear ? kRevsAfterGearUp : kRevsAfterGearDown;
    box.gear = gear;

    // Notes run from 1 to 8: 28 revs give 7, and 2 revs give 0, which is raised to 1.
    box.rpmValue = std::max(1, static_cast<int>(box.rpm * kEngineNotes / kRevBars));
}

int stopDead(race::PlayerCar& player, const race::Opponent& /*opponent*/, int can) {
    player.speed = 0;
    return can / kCrashesPerCan;
}

std::vector<int> cansAtThirds(int lapLength, engine::Random& /*random*/) {
    // A lap of 100 puts the cans at 33 and 66.
    const int third = core::nearest(lapLength / 3.0);
    return {third, 2 * third};
}

void skidOnOil(race::PlayerCar& car, engine::Random& random) {
    // The verge may have just taken the speed below 0.
    const int reach = std::max(0, static_cast<int>(car.speed));
    car.x += random.between(-reach, reach);
}

}  // namespace

race::Tuning raceTuning() {
    return {
        .road = {.segments = 200,
                 .height = 4,
                 .farRowY = 40,
                 .advance = 0.2,
                 .stripeLength = 16,
                 .bendScale = 0.25,
                 .startLineRow = 45},
        .driving = {.row = 35,
                    .throttleShare = 1,
                    .coastingLoss = 0.001,
                    .brakeFloor = std::numeric_limits<double>::lowest(),
                    .offRoadLoss = 3,
                    .shift = shiftGears},
        .traffic = {.nearMissLengthPercent = 20, .nearMissWidthPercent = 25, .contact = stopDead},
        .pickUps = {.heartSpacing = 4, .canBlinks = false, .canPoints = cansAtThirds, .slide = skidOnOil},
        .sceneryProps = 0,
    };
}

}  // namespace retired
