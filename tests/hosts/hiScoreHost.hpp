#pragma once

#include "game/game.hpp"
#include "online/moduleHiScore.hpp"
#include "online/moduleScore.hpp"

namespace hosts {

/// A hi-score table that has just been given a good time, above a score label that says what it waits for.
class HiScoreHost : public engine::Scene {
public:
    explicit HiScoreHost(game::Game& game) : Scene(game.runtime) {}

private:
    void create() override {
        view().addImage("data/graphic/gui/background.png", engine::kAtCentre);
        table_.createList(10);
        table_.loadFont(engine::kSystemFontBold, 42);
        table_.addValueField(1, 205);
        table_.viewList(48, 260, view());

        view().insert(*status_.txt);
        status_.SetPosition(48, 780);
        status_.SetTextColor(169, 196, 245);
        onFrame([this] { status_.Update(table_.quit() ? "Done" : "Type your name"); });
    }

    online::hiScore table_{runtime(), "hiScore", {.tempo = "Time"}};
    online::Score status_{runtime(), engine::kSystemFont, 32};
};

}  // namespace hosts
