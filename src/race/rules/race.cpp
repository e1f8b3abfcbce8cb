#include "race/rules/race.hpp"

#include "engine/config.hpp"

namespace race {

Race::Race(const Entry& entry, const Tuning& raceTuning, const Context& raceContext)
    : tuning(raceTuning),
      context(raceContext),
      timerGauge(fuelBudget(static_cast<int>(entry.fator.size()), entry.level)),
      player(makePlayerCar(entry.figures, entry.car.version, entry.carSize(entry.car))),
      roadside(tuning.sceneryProps, entry.sceneryPictures, context.random),
      traffic({.cars = drawLineUp(entry.categories, entry.level, entry.car, context.random),
               .sizeOf = entry.carSize,
               .level = entry.level,
               .can = timerGauge.can},
              tuning.traffic, context),
      canPoints(tuning.pickUps.canPoints(static_cast<int>(entry.fator.size()), context.random)),
      road(buildTrack(entry.fator, tuning.road, context.random), tuning.road),
      pickUps(road.track(), canPoints, entry.pickUpSizes, tuning.pickUps) {
    player.centre = {engine::kCentre.x, road.row(tuning.driving.row).y};
}

void Race::moveWorld() {
    road.layRows();
    roadside.release(road, context.random);
    pickUps.release(road, context);

    const double groundSpeed = player.speed + road.speed();
    roadside.move(road, groundSpeed);
    pickUps.move(road, groundSpeed, player.speed - traffic.speed());
}

void Race::carStep() {
    driveCar(player, road, tuning.driving, context);
    pickUps.collect(player, context);
}

void Race::trafficStep() {
    if (!pause) traffic.step(road, player, pickUps);
}

void Race::pedalStep(Pedal pedal) {
    if (!pause) workPedal(player, pedal, tuning.driving, context.debug);
    if (pedal == Pedal::throttle) revUp(player);
}

void Race::steeringStep(Side side) {
    if (!pause) steer(player, side);
    revDown(player);
}

}  // namespace race
