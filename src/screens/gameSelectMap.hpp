/*
 * Declares the hub as building steps, which fill the handles below, and handlers, which read the
 * carousel's page and redraw through those handles.
 */
#pragma once

#include "core/moduleInstruction.hpp"
#include "core/scenery.hpp"
#include "game/carousel.hpp"
#include "game/menuScreen.hpp"

namespace screens {

/// The hub between races: the circuits, one to a page, the player's car, and the way to every other screen.
class SelectMap : public game::MenuScreen {
public:
    explicit SelectMap(game::Game& owner) : MenuScreen(owner) {}

private:
    void create() override;
    // The page, the selection and the last level change in data without a save of their own, so
    // this one covers them.
    void leaving() override { game.SaveGameData(); }

    // The garage can hold cars while none is selected, so both are tested.
    bool hasCar() const { return data.garage.size() > 0 && data.car.selected > 0; }
    bool hasNickname() const { return !data.scoreUserName.empty(); }
    int highestOpenCircuit() const;

    void addPlayer();
    void addCircuitPanel();
    void addCarPanel();
    void addRaceButtons();
    void addWayBack();

    void showPage();
    void hintAtNewestCircuit();
    void guideToFirstCar();
    void openGarage();
    void play();

    // Counted from 1 like the carousel's pages, so the page number is the index.
    core::Numbered<core::Scenery> sceneries_;
    engine::Handle<engine::Rect> ground_;
    engine::Handle<game::Carousel> carousel_;
    engine::Handle<core::TextShadow> name_;
    engine::Handle<core::TextShadow> level_;
    engine::Handle<core::TextShadow> record_;
    engine::Handle<engine::Image> padlock_;
    core::Numbered<engine::Handle<engine::Image>> hearts_;
    engine::Handle<game::Button> play_;
    engine::Handle<engine::Rect> lockedGlow_;
    engine::Handle<core::Instruction> hand_;
};

}  // namespace screens
