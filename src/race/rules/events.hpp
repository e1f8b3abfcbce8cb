#pragma once

#include "engine/geometry.hpp"
#include "engine/random.hpp"

namespace race {

enum class PickUp { oil, water, fuel, heart };

/// What the rules tell the world around them, at the moment it happens. Sounds, coins and the tank are the hearer's.
class RaceEvents {
public:
    virtual ~RaceEvents() = default;

    /// The engine's note moved to another step, counted from 1.
    virtual void engineNoteChanged(int note) = 0;
    virtual void leftRoad() = 0;
    /// Once for a contact, however long it lasts.
    virtual void hitOpponent(int fuelSeconds) = 0;
    virtual void nearMiss(engine::Vec2 opponent) = 0;
    /// `places` is 1 when the player got ahead and -1 when the rival did. `carPassed`, 1 to 8, tells how fast.
    virtual void rivalPassed(int places, int carPassed) = 0;
    virtual void heartReleased(int number) = 0;
    virtual void touched(PickUp pickUp) = 0;
};

/// What every rule may reach for.
struct Context {
    engine::Random& random;
    RaceEvents& events;
    /// The development mode: no coasting, bend push, verge or contact, and every can in the middle lane.
    bool debug = false;
};

}  // namespace race
