#pragma once

#include <array>

#include "core/functions/collision.hpp"
#include "prototypes/rules/cell.hpp"
#include "prototypes/rules/press.hpp"
#include "prototypes/rules/road.hpp"

namespace prototypes {

/// The car sheet: four types, each seen straight, turning left and turning right. A car's size is its hit box.
inline constexpr std::array kCarFrames{
    cell(11, 0, 95, 96),   cell(132, 0, 110, 96),   cell(257, 0, 110, 96),    //
    cell(15, 132, 92, 69), cell(137, 132, 102, 69), cell(272, 132, 102, 69),  //
    cell(19, 235, 89, 68), cell(142, 235, 89, 68),  cell(277, 235, 89, 68),   //
    cell(21, 337, 87, 72), cell(150, 337, 91, 72),  cell(273, 337, 91, 72),
};

struct Car {
    int type = 0;  ///< 0 to 3.
    Side turning = Side::none;
    engine::Vec2 position;  ///< Of the middle of its bottom edge.
    double scale = 1;

    /// Of the car sheet, from 1.
    int frame() const;
    /// Its hit box, which leans to the side that it turns to.
    core::Quad quad() const;
};

/// The rules of the first road scene: the player and one opponent, who comes round again and again.
class Duel {
public:
    static constexpr Perspective kPerspective{.segments = 120, .width = 1.2, .height = 5.5, .abertura = 96};
    static constexpr TrackPlan kTrackPlan{.bendLimit = 300};
    static constexpr int kPlayerStrip = 12;
    static constexpr double kEnemySpeed = 4;
    static constexpr double kTopSpeed = 1.3 * kEnemySpeed;

    enum class Mode {
        chase,  ///< The road slides under a car that stays in the middle of the screen.
        fixed,  ///< The car slides across the road.
    };

    struct Opponent : Car {
        double acell = 0;  ///< Its approach: 1 at the horizon, 120 on the nearest strip.
        int faixa = 1;     ///< Lane 1 is the left half of the road, and 2 the right.
        bool coversPlayer = true;
    };

    Duel(Track track, engine::Random& random);

    void step(const Press& press);
    void switchMode() { mode = mode == Mode::chase ? Mode::fixed : Mode::chase; }

    Road road;
    Mode mode = Mode::chase;
    double x = 0;      ///< The player's offset to the right.
    double force = 0;  ///< How hard the bend pushes the player to the left.
    struct {
        double person = 0;
        double road = 0;  ///< Track points a frame.
    } speed;
    Car person{.type = 3};
    Opponent enemy{{.type = 2, .position = {320, 0}}};

private:
    void updateInput(const Press& press);
    void updatePlayer();
    void keepOnRoadInChase();
    void keepOnRoadInFixed();
    void updateOpponents();
    void bringOpponentRound();
    int laneAwayFromPlayer() const;

    engine::Random& random_;
};

}  // namespace prototypes
