#include "race/rules/pickUps.hpp"

namespace race {
namespace {

constexpr int kCans = 10;
constexpr int kShortestCanStretch = 3000;  // In track points.
constexpr int kLongestCanStretch = 4500;
constexpr int kHearts = 3;
constexpr int kBlinkFrames = 30;

constexpr int kOilFrames = 10;
constexpr double kOilSlide = 10;  // Times the bend's push.
constexpr int kWaterFrames = 1;
constexpr double kWaterDrag = 1;

constexpr double kCollectedY = 1100;  // Below the screen: the next move sends the prop back to wait.
constexpr double kShoveReach = 200;
constexpr double kShoveStep = 5;

std::vector<int> heartPoints(int lapLength, double spacing) {
    std::vector<int> points;
    for (int i = 1; i <= kHearts; ++i) points.push_back(static_cast<int>(lapLength / spacing * i));
    return points;
}

bool touches(const Prop& prop, const PlayerCar& car) {
    return prop.shown && core::quadsCross(prop.collision, car.collision);
}

bool stillActs(Patch& patch) {
    if (patch.count >= patch.repete) return false;
    ++patch.count;
    return true;
}

}  // namespace

std::vector<int> drawCanPoints(int /*lapLength*/, engine::Random& random) {
    std::vector<int> points;
    for (int i = 1; i <= kCans; ++i) points.push_back(i * random.between(kShortestCanStretch, kLongestCanStretch));
    return points;
}

void slideOnOil(PlayerCar& car, engine::Random& /*random*/) {
    car.x -= kOilSlide * car.force;
}

PickUps::PickUps(const Track& track, std::vector<int> canPoints, const PickUpSizes& sizes, const PickUpTuning& tuning)
    : oil{{{sizes.oil}}, kOilFrames},
      water{{{sizes.water}}, kWaterFrames},
      fuel{{sizes.fuel}},
      heart{{sizes.heart}},
      tuning_(tuning),
      shootFuel_(std::move(canPoints), ReleasePoints::AtEnd::stay),
      shootHeart_(heartPoints(track.length, tuning.heartSpacing), ReleasePoints::AtEnd::stay),
      itens_(track.hazards, ReleasePoints::AtEnd::startOver) {}

void PickUps::release(const Road& road, const Context& context) {
    if (shootFuel_.due(road) && !fuel.shown) {
        shootFuel_.advance();
        fuel.release(context.debug ? 0 : randomLane(context.random));
    }
    if (shootHeart_.due(road) && !heart.shown) {
        context.events.heartReleased(shootHeart_.number());
        shootHeart_.advance();
        heart.release(randomLane(context.random));
    }
    if (itens_.due(road)) {
        releasePatch(context.random);
        itens_.advance();
    }
}

void PickUps::releasePatch(engine::Random& random) {
    Patch& patch = random.between(0, 1) == 0 ? oil : water;
    if (patch.shown) return;
    patch.count = 0;
    patch.release(randomLane(random));
}

void PickUps::move(const Road& road, double groundSpeed, double speedOverTraffic) {
    if (fuel.shown && tuning_.canBlinks) blink_ = (blink_ + 1) % kBlinkFrames;
    rideDown(oil, road, groundSpeed);
    rideDown(water, road, groundSpeed);
    rideDown(fuel, road, speedOverTraffic);
    rideDown(heart, road, speedOverTraffic);
}

void PickUps::collect(PlayerCar& car, const Context& context) {
    if (touches(oil, car)) {
        if (!stillActs(oil)) return;
        tuning_.slide(car, context.random);
        context.events.touched(PickUp::oil);
    } else if (touches(water, car)) {
        if (!stillActs(water)) return;
        car.speed -= kWaterDrag;
        context.events.touched(PickUp::water);
    } else if (touches(fuel, car)) {
        fuel.centre.y = kCollectedY;
        context.events.touched(PickUp::fuel);
    } else if (touches(heart, car)) {
        heart.centre.y = kCollectedY;
        context.events.touched(PickUp::heart);
    }
}

void PickUps::makeWayFor(const Body& opponent) {
    for (Prop* prop : {&fuel, &heart}) {
        if (!prop->shown || distance(opponent, *prop) >= kShoveReach) continue;
        prop->centre.y += opponent.centre.y < prop->centre.y ? kShoveStep : -kShoveStep;
    }
}

bool PickUps::fuelDimmed() const {
    return blink_ >= kBlinkFrames / 2;
}

}  // namespace race
