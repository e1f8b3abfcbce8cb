/*
 * Turns the choice of side into key presses, frame by frame: the race on screen is looked up
 * afresh, the throttle and steering keys are brought in line with the choice, and the controls
 * then step once. The keys held down are remembered between frames, so an event is sent only on a
 * change. drive leaves the keys as they are; letGo lifts them.
 */
#include "pilot/pilot.hpp"

#include <utility>

#include "race/raceScene.hpp"

namespace pilot {
namespace {

using engine::KeyPhase;
using race::Side;

constexpr engine::Frames kLongestRace = engine::framesFor(std::chrono::minutes(10));

const char* keyFor(Side side) {
    return side == Side::left ? "left" : "right";
}

}  // namespace

void chooseCarFor(game::Game& game, int circuit) {
    const auto category = [&](core::CarRef ref) { return game.catalogue.cars[ref.car].category[ref.version]; };
    core::CarRef best;
    // Only the last version of each model is tried, and on equal category the later model wins.
    for (int model = 1; model <= core::kCarCount; ++model) {
        const core::CarRef ref{model, core::kVersionCount};
        if (game.catalogue.level(ref) <= game.data.mapLevel[circuit] && category(ref) >= category(best)) best = ref;
    }
    game.data.car.selected = best.car;
    game.data.car.version[best.car] = best.version;
}

const race::Race* Pilot::state() const {
    const auto* scene = dynamic_cast<const race::RaceScene*>(controls_.runtime().scenes.current());
    return scene ? &scene->race() : nullptr;
}

void Pilot::act() {
    const race::Race* current = state();
    if (!current) return;
    if (!std::exchange(throttle_, true)) controls_.key("up", KeyPhase::down);
    turn(chooseSide(*current));
}

void Pilot::drive(engine::Frames frames) {
    for (; frames > 0 && state(); --frames) {
        act();
        controls_.step(1, drive::Controls::Requests::dontWait);
    }
}

bool Pilot::driveToEnd() {
    drive(kLongestRace);
    letGo();
    return state() == nullptr;
}

void Pilot::letGo() {
    turn(Side::none);
    if (std::exchange(throttle_, false)) controls_.key("up", KeyPhase::up);
}

void Pilot::turn(Side side) {
    if (side == side_) return;
    // The old key is lifted before the new one goes down, so left and right are not held together.
    if (side_ != Side::none) controls_.key(keyFor(side_), KeyPhase::up);
    if (side != Side::none) controls_.key(keyFor(side), KeyPhase::down);
    side_ = side;
}

}  // namespace pilot
