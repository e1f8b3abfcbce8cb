#pragma once

#include <array>
#include <functional>

#include "race/rules/lineUp.hpp"
#include "race/rules/pickUps.hpp"

namespace race {

/// A car of the traffic. Off screen it waits hidden, at the edge that it will come back from.
struct Opponent : Body {
    CarRef car;
    double faixa = 0;  ///< Its lane; the rival's drifts between the whole numbers.
    double acell = 0;  ///< How fast the player gains on it, in points a frame.
    bool shown = false;
    bool passed = false;   ///< It counts as behind the player.
    bool nearby = false;   ///< This pass has paid its near miss.
    bool collide = false;  ///< It touches the player.
};

/// One frame of contact: a scrape along the side shoves and slows the player, and running into a tail stops the car.
/// Gives the seconds of fuel that such a contact costs, where one can holds `can`.
int bounceOff(PlayerCar& player, const Opponent& opponent, int can);

struct TrafficTuning {
    /// A near miss is nearer than the player's length less this share of it...
    int nearMissLengthPercent = 30;
    /// ...and, sideways, than the player's width plus this share of it.
    int nearMissWidthPercent = 40;
    int (*contact)(PlayerCar&, const Opponent&, int can) = bounceOff;
};

/// Eight cars at one speed, that take turns on the road. One of them is the rival.
class Traffic {
public:
    struct Setup {
        std::array<CarRef, kOpponents> cars;
        std::function<Size(CarRef)> sizeOf;
        int level = 1;
        int can = 0;  ///< Seconds of fuel.
    };

    Traffic(const Setup& setup, const TrafficTuning& tuning, const Context& context);

    void step(const Road& road, PlayerCar& player, PickUps& pickUps);

    /// In points a frame.
    double speed() const { return speed_; }
    std::span<const Opponent> opponents() const { return enemy_; }

private:
    void recycle(Opponent& opponent, const Road& road, const PlayerCar& player) const;
    void duel(Opponent& rival, const PlayerCar& player) const;
    void testContact(Opponent& opponent, PlayerCar& player) const;
    void testNearMiss(Opponent& opponent, const PlayerCar& player) const;
    void pace(const Road& road);
    std::size_t nextSlot() const { return (enemyLast_ + 1) % kOpponents; }
    void releaseNext();

    TrafficTuning tuning_;
    Context context_;
    double speed_;
    int can_;
    std::array<Opponent, kOpponents> enemy_;
    std::size_t enemyLast_ = 0;  // The slot released last.
    double start_ = 0;           // Counts up while the road is empty.
};

}  // namespace race
