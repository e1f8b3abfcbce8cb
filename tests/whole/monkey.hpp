#pragma once

#include <array>

#include "drive/driver.hpp"
#include "support/mutate.hpp"

namespace whole {

/// Does to the game whatever a player and a network could, in an order that only the seed decides.
class Monkey {
public:
    Monkey(drive::Driver& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// One event, and then perhaps a few frames.
    void act();

private:
    void tap();
    void drag();
    void moveOneFinger();
    void pressKey();
    void holdOrReleaseKey();
    void type();
    void turnWheel();
    void loseFocus();
    void changeConnection();
    void linger();
    void draw();

    bool oneIn(std::size_t times) { return random_.below(times) == 0; }
    double between(double low, double high);
    engine::Vec2 anywhere();
    /// Mostly on something that is shown, so that buttons get pressed.
    engine::Vec2 target();

    drive::Driver& game_;
    support::Mutator random_;
    std::array<std::optional<engine::Vec2>, 3> fingers_;  ///< Where each rests, while it is down.
};

}  // namespace whole
