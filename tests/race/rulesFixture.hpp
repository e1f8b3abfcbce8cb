/*
 * Runs the race rules without a display and records what they report. The race sends its events to
 * the log, where tests compare them as short strings. Tests call roll() for one frame of road,
 * props and car, and add the traffic themselves when they need it.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "race/rules/race.hpp"

namespace race {

/// Notes each event as a short text.
struct EventLog : RaceEvents {
    std::vector<std::string> heard;
    std::vector<int> engineNotes;

    void engineNoteChanged(int note) override { engineNotes.push_back(note); }
    void leftRoad() override { heard.emplace_back("left road"); }
    void hitOpponent(int fuelSeconds) override { heard.push_back(fmt::format("hit {}", fuelSeconds)); }
    void nearMiss(Vec2 /*opponent*/) override { heard.emplace_back("near miss"); }
    // The sign is always written, so a place gained reads "rival +1 3" and a place lost "rival -1
    // 7".
    void rivalPassed(int places, int sound) override { heard.push_back(fmt::format("rival {:+} {}", places, sound)); }
    void heartReleased(int number) override { heard.push_back(fmt::format("heart {}", number)); }
    void touched(PickUp pickUp) override {
        // The names are indexed by the enum's value and must stay in the order of PickUp.
        heard.emplace_back(std::array{"oil", "water", "fuel", "heart"}[static_cast<int>(pickUp)]);
    }

    long count(std::string_view event) const { return std::ranges::count(heard, event); }
};

struct CourseSetup {
    std::vector<double> fator = std::vector<double>(20000);
    std::uint64_t seed = 1;
    bool debug = false;
    Tuning tuning;
};

/// A started race at level 3 with no display: a top speed of 21.4 against traffic at 14, in cars of 56 by 100.
struct BareRace {
    explicit BareRace(const CourseSetup& setup = {})
        : random(setup.seed),
          race({.fator = setup.fator,
                .level = 3,
                .sceneryPictures = 5,
                .car = {1, 2},
                .figures = {.acell = 0.3, .brake = 0.4, .category = 3, .gears = 5, .km = 200},
                .categories = std::vector<double>(35, 3),
                .carSize =
                    [](CarRef) {
                        return Size{56, 100};
                    },
                .pickUpSizes = {{64, 48}, {64, 48}, {40, 46}, {40, 46}}},
               setup.tuning, {random, log, setup.debug}) {
        race.pause = false;
    }

    /// A frame at a fixed speed, without the traffic.
    void roll(double speed) {
        // Set before every frame, so whatever the last frame did to the speed is lost unless the
        // caller passes it back in.
        race.player.speed = speed;
        race.advance();
        race.moveWorld();
        race.carStep();
    }

    // Members are built in this order. The race is handed random and log, so both have to come
    // before it.
    engine::Random random;
    EventLog log;
    Race race;
    // Refers into this object's own race and so must be declared after it.
    PlayerCar& player = race.player;
};

}  // namespace race
