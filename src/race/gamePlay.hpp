#pragma once

#include "race/raceScene.hpp"
#include "race/view/instruments.hpp"

namespace race {

/// The game's race: needle dials, a pad of two arrows, and a tank that is spared while the car stands.
class GamePlay : public RaceScene {
public:
    explicit GamePlay(game::Game& owner) : RaceScene(owner, {}) {}

private:
    void build() override;
    void listenToFrames() override;
    void afterAdvance() override;
    void afterProps() override;
    void afterCars() override;

    void addPlayerInWeather(engine::Group& layer);
    void addDashboard(engine::Group& layer);
    void addControls(engine::Group& layer);
    void addScorePanel(engine::Group& layer);
    void addFuelGauge(engine::Group& layer);
    void holdFuelWhileStanding();

    engine::Handle<Instruments> instruments_;
    engine::Handle<FuelDial> fuelDial_;
};

}  // namespace race
