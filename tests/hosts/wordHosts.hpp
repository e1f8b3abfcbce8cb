#pragma once

#include "game/menuScreen.hpp"
#include "words/moduleGrid.hpp"
#include "words/moduleGridPuzzle.hpp"
#include "words/modulePuzzle.hpp"

namespace hosts {

/// What the three word games have around their boards: a title, a hint button, and a banner for the win.
class WordHost : public game::MenuScreen {
public:
    virtual const words::WordList& wordList() const = 0;

protected:
    using MenuScreen::MenuScreen;

    /// Without `hint` there is no button. Comes before the board.
    void frame(std::string_view title, engine::Action hint = {});
    /// Every touch that is meant for the board.
    virtual void drag(const engine::TouchEvent& touch) = 0;
    void celebrate();

private:
    bool won_ = false;
};

/// A classic game on a `PuzzleBoard`, with words from the bank of the player's language.
class PuzzleHost : public WordHost {
public:
    explicit PuzzleHost(game::Game& owner);

    const words::WordList& wordList() const override { return board_.wordsToPlay(); }

private:
    void create() override;
    void leaving() override { board_.Destroy(); }
    void drag(const engine::TouchEvent& touch) override;

    std::string usedWords_;  // A word game would keep this in its save record.
    words::ParticleSystem sparkles_;
    words::PuzzleBoard board_;
    engine::Handle<core::TextShadow> score_;
};

/// A hard game on a `Grid`, with its word list in columns.
class GridHost : public WordHost {
public:
    explicit GridHost(game::Game& owner) : WordHost(owner), grid_(view()) {}

    const words::WordList& wordList() const override { return words_; }

private:
    void create() override;
    void drag(const engine::TouchEvent& touch) override;
    void take(const std::optional<words::Find>& find);

    words::WordList words_{"campeão", "direção", "estrada", "volante", "troféu", "curva", "freio", "pneu"};
    words::Grid grid_;
};

/// A game on a `FirstGrid`.
class FirstGridHost : public WordHost {
public:
    explicit FirstGridHost(game::Game& owner) : WordHost(owner), grid_(view()) {}

    const words::WordList& wordList() const override { return words_; }

private:
    void create() override;
    void drag(const engine::TouchEvent& touch) override;

    const words::WordList words_{"CHICANE", "HELMET", "BRAKE", "WHEEL", "FLAG", "CAFÉ", "LAP"};
    words::FirstGrid grid_;
};

}  // namespace hosts
