#include "race/rules/traffic.hpp"

#include <algorithm>
#include <cmath>

#include "core/functions/angles.hpp"

namespace race {
namespace {

// Distances, in points.
constexpr double kWaitBelowRoad = 60;
constexpr double kReleaseSpacing = 500;
constexpr double kMiddleOfRoad = 40;  // To either side of the centre line.
constexpr double kDuelDistance = 130;

constexpr double kRivalDrift = 0.01;  // Lanes a frame.
constexpr int kPassSounds = 8;
constexpr int kHeadingRows = 2;

constexpr int kScrapeLengthPercent = 20;
constexpr double kScrapeSpeedLoss = 2;
constexpr int kScrapesPerCan = 8;
constexpr int kCrashesPerCan = 4;

// On an empty road, a count climbs to an eighth of the number of rows before the next car comes.
constexpr double kEmptyRoadCount = 0.25;
constexpr int kRowsPerCount = 8;

double wholeDistance(const Body& a, const Body& b) {
    return std::floor(distance(a, b));
}

// Whether the two are nearer than the player's length, less a share of it.
bool alongside(const Opponent& opponent, const PlayerCar& player, int percentOff) {
    const double length = player.size.height;
    return wholeDistance(opponent, player) <= length - std::floor(length * percentOff / 100);
}

// A car that comes up from behind cannot be seen in time, so it keeps out of the player's lane.
std::array<int, 2> lanesClearOf(const PlayerCar& player) {
    if (player.x < -kMiddleOfRoad) return {0, 1};
    if (player.x > kMiddleOfRoad) return {-1, 0};
    return {-1, 1};
}

void followRoad(Opponent& opponent, const Road& road) {
    const int row = road.rowAt(opponent.centre.y);
    opponent.centre.x = road.laneX(row, opponent.faixa);
    if (row > kHeadingRows) opponent.angle = core::CalcAngle(road.row(row), road.row(row - kHeadingRows)) - 90;
    opponent.collision = carQuad(opponent);
}

}  // namespace

int bounceOff(PlayerCar& player, const Opponent& opponent, int can) {
    if (!alongside(opponent, player, kScrapeLengthPercent)) {
        player.speed = 0;
        return can / kCrashesPerCan;
    }
    player.x += core::Sgn(player.centre.x - opponent.centre.x) * player.speed;
    player.speed -= kScrapeSpeedLoss;
    return can / kScrapesPerCan;
}

Traffic::Traffic(const Setup& setup, const TrafficTuning& tuning, const Context& context)
    : tuning_(tuning), context_(context), speed_(cruisingSpeed(setup.level)), can_(setup.can) {
    for (std::size_t slot = 0; slot < kOpponents; ++slot) {
        Opponent& opponent = enemy_[slot];
        opponent.car = setup.cars[slot];
        opponent.size = setup.sizeOf(opponent.car);
        opponent.faixa = randomLane(context.random);
    }
}

void Traffic::step(const Road& road, PlayerCar& player, PickUps& pickUps) {
    for (Opponent& opponent : enemy_) {
        opponent.acell = player.speed - speed_;
        if (opponent.shown) opponent.centre.y += opponent.acell;
        recycle(opponent, road, player);
        if (opponent.shown && &opponent == &enemy_[kRivalSlot]) duel(opponent, player);
        followRoad(opponent, road);
        if (!opponent.shown) continue;

        if (!context_.debug) testContact(opponent, player);
        testNearMiss(opponent, player);
        pickUps.makeWayFor(opponent);
    }
    pace(road);
}

// A car that is left behind comes back from the top, and one that gets away comes back from the bottom.
void Traffic::recycle(Opponent& opponent, const Road& road, const PlayerCar& player) const {
    const double bottom = road.tuning().posInitY() + kWaitBelowRoad;
    if (opponent.centre.y > bottom) {
        opponent.centre.y = 0;
        opponent.faixa = randomLane(context_.random);
        opponent.passed = false;
    } else if (opponent.centre.y < 0) {
        const auto lanes = lanesClearOf(player);
        opponent.centre.y = bottom;
        opponent.faixa = context_.random.pick(lanes);
        opponent.passed = true;
    } else {
        return;
    }
    opponent.shown = false;
    opponent.nearby = false;
}

// The rival moves over to block the player. Side by side it holds its lane, and neither has passed yet.
void Traffic::duel(Opponent& rival, const PlayerCar& player) const {
    if (distance(rival, player) <= kDuelDistance) return;

    const bool changedPlaces = rival.passed ? rival.centre.y < player.centre.y : rival.centre.y > player.centre.y;
    if (changedPlaces) {
        rival.passed = !rival.passed;
        const int carPassed = std::clamp(std::abs(static_cast<int>(std::floor(rival.acell / 2))), 1, kPassSounds);
        context_.events.rivalPassed(rival.passed ? 1 : -1, carPassed);
    }
    const int playerLane = core::nearest(player.x / kLaneWidth);
    rival.faixa += rival.faixa < playerLane ? kRivalDrift : -kRivalDrift;
}

void Traffic::testContact(Opponent& opponent, PlayerCar& player) const {
    const bool touching = core::quadsCross(opponent.collision, player.collision);
    if (touching) {
        const int fuelLost = tuning_.contact(player, opponent, can_);
        if (!opponent.collide) context_.events.hitOpponent(fuelLost);
    }
    opponent.collide = touching;
}

void Traffic::testNearMiss(Opponent& opponent, const PlayerCar& player) const {
    if (opponent.acell <= 0 || opponent.collide || opponent.nearby) return;
    const double reach = player.size.width + player.size.width * tuning_.nearMissWidthPercent / 100;
    if (std::abs(opponent.centre.x - player.centre.x) > reach) return;
    if (!alongside(opponent, player, tuning_.nearMissLengthPercent)) return;
    opponent.nearby = true;
    context_.events.nearMiss(opponent.centre);
}

void Traffic::pace(const Road& road) {
    if (std::ranges::none_of(enemy_, &Opponent::shown)) {
        const int wait = road.tuning().segments / kRowsPerCount;
        if (start_ >= wait) {
            start_ = 0;
            releaseNext();
        } else {
            start_ += kEmptyRoadCount;
        }
    }
    const Opponent& last = enemy_[enemyLast_];
    if (last.shown && wholeDistance(last, enemy_[nextSlot()]) > kReleaseSpacing) releaseNext();
}

void Traffic::releaseNext() {
    enemyLast_ = nextSlot();
    enemy_[enemyLast_].shown = true;
}

}  // namespace race
