#pragma once

#include "core/moduleInstruction.hpp"
#include "game/carousel.hpp"
#include "game/menuScreen.hpp"
#include "screens/statBars.hpp"

namespace screens {

/// What the shop and the garage share: cars on turntables, one to a page, with the name, level and stat bars of the
/// one on show, and a tutorial hand. The page is kept for the next visit.
class Showroom : public game::MenuScreen {
protected:
    Showroom(game::Game& owner, int& storedOffset) : MenuScreen(owner), storedOffset_(storedOffset) {}

    /// `standY` is the height of the turntables' middle.
    void buildShowroom(std::string_view title, const core::Numbered<core::CarRef>& cars, double standY);
    void describe(core::CarRef car, int level);
    /// The hand goes on top, so this comes last.
    void addHand(engine::Vec2 at);
    void pointAt(engine::Vec2 target) { hand->move(target, 1000ms); }

    /// Brings everything that depends on the page up to date.
    virtual void showPage() = 0;
    virtual void carTapped() = 0;

    engine::Handle<game::Carousel> carousel;
    engine::Handle<core::Instruction> hand;

private:
    void leaving() final;

    int& storedOffset_;
    engine::Handle<core::TextShadow> name_;
    engine::Handle<core::TextShadow> level_;
    engine::Handle<StatBars> stats_;
};

}  // namespace screens
