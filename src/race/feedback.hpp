#pragma once

#include "game/game.hpp"
#include "race/view/display.hpp"

namespace race {

struct FeedbackTuning {
    int engineNotes = 6;
    int engineVolumePercent = 15;
    bool vibrates = true;
};

/// Turns what happens in a race into sounds, jolts, coins, fuel and entries in the save record.
class Feedback : public RaceEvents {
public:
    /// Coins fly on top of `view`.
    Feedback(game::Game& game, engine::Group& view, const Display& display, const FeedbackTuning& tuning);

    /// Clears the last race's results from the record, and sets the engine's volume.
    void beginRace(int canSeconds);
    /// Copies the gauge into the record, and sounds the warning for as long as it is low.
    void readFuel();
    void pauseSounds();
    void resumeSounds();

    void engineNoteChanged(int note) override;
    void leftRoad() override;
    void hitOpponent(int fuelSeconds) override;
    void nearMiss(Vec2 opponent) override;
    void rivalPassed(int places, int carPassed) override;
    void heartReleased(int number) override;
    void touched(PickUp pickUp) override;

private:
    void vibrate();

    core::GameData& data_;
    core::AudioManager& audio_;
    engine::Group& view_;
    const Display& display_;
    FeedbackTuning tuning_;
    int canSeconds_ = 0;
    int rpmAnterior_ = 0;  // The engine note that is sounding.
    bool warning_ = false;
};

}  // namespace race
