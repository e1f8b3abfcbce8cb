#pragma once

#include <functional>
#include <span>
#include <vector>

#include "race/rules/fuelBudget.hpp"
#include "race/rules/lapClock.hpp"
#include "race/rules/roadside.hpp"
#include "race/rules/traffic.hpp"

namespace race {

/// All that may differ from one kind of race to another. The defaults are the game's.
struct Tuning {
    RoadTuning road;
    DrivingTuning driving;
    TrafficTuning traffic;
    PickUpTuning pickUps;
    int sceneryProps = 6;
};

/// Who races where. The sizes are those of the pictures.
struct Entry {
    std::span<const double> fator;  ///< The change of heading at each point of the lap.
    int level = 1;
    int sceneryPictures = 1;
    CarRef car;
    CarFigures figures;
    std::vector<double> categories;  ///< Of every model, in the version that the player last chose.
    std::function<Size(CarRef)> carSize;
    PickUpSizes pickUpSizes;
};

/// One race, as plain values. Given the same random generator and the same controls, it runs the same way.
class Race {
public:
    Race(const Entry& entry, const Tuning& raceTuning, const Context& raceContext);

    // The stages of a frame, in their order.

    /// True when a lap is completed.
    bool advance() { return road.advance(player.speed); }
    void moveWorld();
    void carStep();
    void trafficStep();

    // The controls act once a frame.

    void pedalStep(Pedal pedal);
    void steeringStep(Side side);

    const Tuning tuning;
    const Context context;
    /// Set until the start, and while the pause menu is open.
    bool pause = true;
    LapClock clock;
    const FuelBudget timerGauge;
    PlayerCar player;

    // These draw random numbers as they are made: reordering them changes every circuit.
    Roadside roadside;
    Traffic traffic;
    const std::vector<int> canPoints;
    Road road;
    PickUps pickUps;
};

}  // namespace race
