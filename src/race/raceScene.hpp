#pragma once

#include <optional>
#include <string>

#include "game/screen.hpp"
#include "race/feedback.hpp"
#include "race/venue.hpp"

namespace race {

/// A race on the selected circuit from the count-down to the flag: the clock, the order of a frame, the pause and the
/// result. A derived scene gives it its tuning, lays out its display and wires its controls.
class RaceScene : public game::Screen {
public:
    const Race& race() const { return race_.value(); }

protected:
    struct Variant {
        Tuning rules;
        FeedbackTuning feedback;
        BackKeys pauseKeys = BackKeys::backOrEscape;
    };

    RaceScene(game::Game& owner, const Variant& variant);

    /// Throws engine::DataError, upon which the player is sent back to the hub.
    virtual Venue loadVenue() const { return Venue::load(runtime().files, game.catalogue, data.circuit()); }
    /// Fills every member of `display`.
    virtual void build() = 0;
    /// Adds the frame listeners in their order: `startFrameStep`, and those that work the pedals and the steering.
    virtual void listenToFrames() = 0;

    // Three moments of the frame step, for what only one kind of race has.
    virtual void afterAdvance() {}
    virtual void afterProps() {}
    virtual void afterCars() {}
    /// The lap's time is in the record, and the finish screen is next.
    virtual void won() {}
    /// The scene is going: for what `build` made outside the view.
    virtual void dismantle() {}
    virtual std::string timeText(core::Ticks time) const { return core::raceTimeText(time); }

    // For `build`. Each makes its part of `display` on top of the layer.
    void addGround(engine::Group& layer);
    void addOpponents(engine::Group& layer);
    void addPlayer(engine::Group& layer);
    void addHeartText(engine::Group& layer);
    void addCountDown(engine::Group& layer);
    void addMiniMap(engine::Group& layer, Vec2 corner);
    void addPauseMenu(engine::Group& layer, const PauseMenu::Layout& layout = {});
    engine::TextStyle lettering(double size, engine::Color color = engine::kWhite) const;

    void startFrameStep();

    Race& rules() { return *race_; }
    const Venue& venue() const { return venue_; }
    /// As the last key event left it.
    Pedal pedal() const { return pedal_; }

    Display display;

private:
    void create() final;
    void leaving() final;

    bool findVenue();
    void fillTank();
    void logCourse() const;
    void countDown(int count);
    void go();

    void frameStep();
    void endLap();
    void finish(bool win);

    void togglePause();
    void pause();
    void resume();

    Variant variant_;
    Venue venue_;
    Feedback feedback_;
    std::optional<Race> race_;  // Stays empty when the circuit's files are damaged.
    Pedal pedal_ = Pedal::released;
    engine::Subscription frameStep_;
    engine::Timer countTimer_;  // Runs the clock, from "GO" on.
};

}  // namespace race
