#pragma once

#include "core/moduleInstruction.hpp"
#include "game/carousel.hpp"
#include "game/menuScreen.hpp"
#include "screens/statBars.hpp"

namespace screens {

/// The cars that the player owns. A tap on one makes it the car that is driven.
class Garage : public game::MenuScreen {
public:
    explicit Garage(game::Game& owner) : MenuScreen(owner) {}

    /// No control leads there yet.
    void openMusicChoice();

private:
    void create() override;
    void leaving() override;

    void playCircuitMusic();
    void showPage();
    void choose(core::CarRef car);

    engine::Handle<game::Carousel> carousel_;
    engine::Handle<core::TextShadow> name_;
    engine::Handle<core::TextShadow> counter_;
    engine::Handle<core::TextShadow> level_;
    engine::Handle<core::TextShadow> selected_;
    engine::Handle<StatBars> stats_;
    engine::Handle<core::Instruction> hand_;
};

}  // namespace screens
