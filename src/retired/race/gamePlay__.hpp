#pragma once

#include "online/moduleHybridScore.hpp"
#include "race/raceScene.hpp"
#include "retired/race/billboards.hpp"
#include "retired/race/revBar.hpp"

namespace retired {

/// The older race: a rev bar and readouts in place of dials, an analog stick, billboards, and a tank that burns while
/// the car stands. A win also goes to the platform's leaderboard. No control of the game leads here.
class GamePlay : public race::RaceScene {
public:
    explicit GamePlay(game::Game& owner);

private:
    /// The steering, as the "axis" events have left it.
    struct Axis {
        bool enable = false;
        race::Side direction = race::Side::none;
    };

    race::Venue loadVenue() const override;
    void build() override;
    void listenToFrames() override;
    void afterAdvance() override;
    void afterProps() override;
    void afterCars() override;
    void won() override;
    void dismantle() override;
    std::string timeText(core::Ticks time) const override;

    void addWorld();
    void addFuelGauge();
    void addControls();
    void addPanel();
    void addReadouts();
    void addLapInfo();

    void onAxis(const engine::AxisEvent& event);
    void steeringStep();
    double rest() const;

    // Made with the scene, so that it has logged in by the end of the lap.
    online::ScoreManager scoreManager_;
    Axis axis_;
    engine::Handle<Billboards> billboards_;
    engine::Handle<RevBar> bar_;
    engine::Handle<engine::Text> gearText_;
    engine::Handle<engine::Text> kmText_;
    engine::Handle<engine::Text> lapText2_;
};

}  // namespace retired
