#pragma once

#include <array>

#include "engine/color.hpp"
#include "prototypes/rules/press.hpp"
#include "prototypes/rules/road.hpp"

namespace prototypes {

/// The rules of the second road scene: a wide road, and two opponents that cannot be hit.
class Cruise {
public:
    static constexpr Perspective kPerspective{.segments = 90, .width = 4.4, .height = 3, .abertura = 4.4 / 1.5};
    static constexpr TrackPlan kTrackPlan{.bendLimit = 400, .roadside = true};
    static constexpr int kPlayerStrip = 25;
    static constexpr double kEnemySpeed = 4;
    static constexpr double kTopSpeed = 7;
    static constexpr int kGears = 4;

    struct Opponent {
        double acell = 0;  ///< Its approach: above 0 at the horizon, 89 on the nearest strip.
        int faixa = 1;     ///< Lane 1 is left of the centre line, and 2 right of it.
        engine::Color tint;
        engine::Vec2 position;  ///< Of the middle of its bottom edge.
        double scale = 1;
    };

    Cruise(Track track, engine::Random& random);

    void step(const Press& press);

    Road road;
    double x = 0;      ///< The player's offset to the right.
    double force = 0;  ///< How hard the bend will push the player to the left in the next frame.
    struct {
        double person = 1;
        double road = 0;  ///< Track points a frame.
    } speed;
    engine::Vec2 person;  ///< Where the player's car is drawn.
    int gear = 1;         ///< How fast its wheels spin, 1 to `kGears`. It lags the speed by a frame.
    std::array<Opponent, 2> enemy;

private:
    void steer(const Press::Axis& axis);
    void move(Opponent& opponent);
    void keepWithinLimits();
    double between(double low, double high) { return lerp(low, high, random_.fraction()); }

    engine::Random& random_;
    int nextGear_ = 1;
};

}  // namespace prototypes
