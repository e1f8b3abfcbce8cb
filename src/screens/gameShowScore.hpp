/*
 * Declares a screen that is built in two stages: create() at once, and lookAtAnswer() when the
 * waiting time is over.
 */
#pragma once

#include "game/menuScreen.hpp"
#include "screens/scorePage.hpp"

namespace screens {

/// The selected circuit's leaderboard: three on a podium, and the rest in a list that scrolls.
class ShowScore : public game::MenuScreen {
public:
    explicit ShowScore(game::Game& owner) : MenuScreen(owner) {}

private:
    void create() override;
    void leaving() override { game.SaveGameData(); }

    void lookAtAnswer();
    void explainEmptyPage(bool answered);
    void addPodiumPlace(int place, const ScorePageEntry& entry);
    void addRow(int place, const ScorePageEntry& entry);
    void addStripes(int places);
    void makeScrollable(int places);

    // The group decides whether the text scrolls: the podium passes the view and the rows pass
    // list_. Text is fitted to maxWidth, so that a long nickname keeps to its column.
    engine::Handle<core::TextShadow> addText(engine::Group& group, std::string_view text, engine::Vec2 at,
                                             double maxWidth, engine::Color color = engine::kWhite) const;
    void addFlag(engine::Group& group, const ScorePageEntry& entry, engine::Vec2 at) const;
    void addCar(engine::Group& group, const ScorePageEntry& entry, engine::Vec2 at) const;

    // Its y is overwritten from the slider on every frame once lookAtAnswer() has run.
    engine::Handle<engine::Group> list_;
    engine::Handle<game::Button> back_;
};

}  // namespace screens
