#pragma once

#include "drive/controls.hpp"
#include "game/game.hpp"
#include "race/rules/race.hpp"

namespace pilot {

/// Which way to steer now: round the traffic and the patches, and towards cans and hearts.
race::Side chooseSide(const race::Race& race);

/// Seats the player in the fastest car of the circuit's level, without paying for it.
void chooseCarFor(game::Game& game, int circuit);

/// Plays the race on screen. It looks at the race's state, but acts only through the arrow keys.
class Pilot {
public:
    explicit Pilot(drive::Controls& controls) : controls_(controls) {}

    /// Null when the scene on screen is no race.
    const race::Race* state() const;

    /// Sets the keys for the next frame: the throttle down, and the pad as the road ahead asks.
    void act();
    /// Drives for so many frames, or until the race is over.
    void drive(engine::Frames frames);
    /// Drives until the race is over, and lets go of the keys. False when it is still on after ten minutes.
    bool driveToEnd();
    void letGo();

private:
    void turn(race::Side side);

    drive::Controls& controls_;
    race::Side side_ = race::Side::none;
    bool throttle_ = false;
};

}  // namespace pilot
