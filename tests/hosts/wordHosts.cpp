/*
 * Three scenes that each wrap a word game's board in the same surroundings. A scene's create()
 * first calls frame(), which lays the background and title and installs the one touch handler, and
 * then fills its board. That handler keeps the touches that begin on the hint button and passes
 * the others to the scene's drag(), which turns them into the board's calls for starting, moving
 * and ending a selection. Once a board reports that its words are done, celebrate() slides in the
 * banner.
 */
#include "hosts/wordHosts.hpp"

namespace hosts {
namespace {

using engine::Color;
using engine::TouchEvent;
using engine::TouchPhase;

constexpr Color kTile = Color::hex(0x3A4668);
constexpr Color kPaper = Color::hex(0xF6ECD4);
constexpr Color kNavy = Color::hex(0x101A36);
constexpr engine::Vec2 kCorner{game::kMargin + 42, 54};

}  // namespace

void WordHost::frame(std::string_view title, engine::Action hint) {
    background();
    ribbon(title);
    // Stays empty when there is no hint, and then every touch goes to drag().
    std::optional<engine::Box> hintArea;
    if (hint) {
        hintArea = button("bt_square", "", kCorner, {})->bounds();
        view().addText("?", {game.fonts.path, 56, kNavy}, {.x = kCorner.x, .y = kCorner.y - 3});
    }

    // A touch belongs to where it began, so a drag may end on the button without pressing it.
    onTouch([this, hintArea, hint = std::move(hint)](const TouchEvent& touch) {
        if (!hintArea || !hintArea->contains(touch.start)) return drag(touch);
        // A press that slides off the button, or stops in another phase than ended, does nothing
        // and is not handed to the board either.
        if (touch.phase == TouchPhase::ended && hintArea->contains(touch.position)) hint();
    });
}

void WordHost::celebrate() {
    // The exchange returns the old flag, so only the first call gets through. PuzzleHost polls for
    // the end in every frame and relies on this.
    if (std::exchange(won_, true)) return;
    playSound("buy");
    // It slides up over the word list, and leaves the finished board in view.
    constexpr engine::Size kPlate{engine::kContentWidth, 224};
    // Starts with its centre 112 below the content's bottom edge, just out of view; rising by the
    // full 224 brings its lower edge level with that edge.
    const auto banner = view().addGroup({.x = engine::kCentre.x, .y = engine::kContentHeight + kPlate.height / 2});
    banner->addRect(kPlate, {}, kNavy);
    banner->addRoundedRect({440, 120}, 24, {}, kTile)->stroke = {4, game::kGold};
    banner->insert(*label("WELL DONE!", {}, 60, game::kGold));
    banner->animate({.y = banner->y - kPlate.height, .time = 250ms, .easing = engine::easing::outQuad});
}

// The board is built from `usedWords_` and `sparkles_`, so both must stay declared before it in
// the class: members are initialised in order of declaration.
PuzzleHost::PuzzleHost(game::Game& owner)
    : WordHost(owner),
      sparkles_(runtime()),
      board_(runtime(), game.audioManager, sparkles_, {data.language, usedWords_, [this] { game.SaveGameData(); }}) {}

void PuzzleHost::create() {
    constexpr int kLevel = 6;
    constexpr int kLevels = 10;
    constexpr int kAllDirections = 3;
    constexpr int kSpareTiles = 2;  // On a tight board the words all end up side by side.

    frame("WORD SEARCH", [this] { board_.ClearOneWord(); });
    game.audioManager.AddSound("rotate", "coin.mp3");
    view().addRect({engine::kContentWidth, 144}, {.y = 816, .anchorX = 0, .anchorY = 0}, kPaper);
    score_ = label("", {engine::kCentre.x, 774}, 40, game::kGold);

    // The side comes from SetLimitsGrid, so this call has to precede CreateGrid, which uses it for
    // both dimensions.
    const int side = board_.SetLimitsGrid(0, kLevel, kLevels, words::kClassic, view()) + kSpareTiles;
    board_.CreateGrid(kAllDirections, side, side, game.fonts.path, engine::kWhite, kTile, view());
    board_.ViewWords(/*hidden=*/false);

    onFrame([this] {
        if (board_.CheckEndGame()) celebrate();
        score_->text(fmt::format("{} / {}", board_.GetNumberOfSolvedWordsInGame(), board_.GetNumberOfWordsInGame()));
    });
}

void PuzzleHost::drag(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::began) board_.FirstWord(touch.position);
    if (touch.phase == TouchPhase::moved) board_.CheckWords(touch.position);
    // Tied to the finger no longer being held rather than to one phase.
    if (!touch.held()) board_.EndWord();
}

void GridHost::create() {
    frame("CAÇA-PALAVRAS", [this] { take(grid_.ShowWord()); });

    grid_.Create(0, 110, 10, 10, /*rounded=*/true);
    grid_.Setwords(grid_.Ordena(words_), "hard");
    grid_.SetLetterPiece(game.fonts.path);
    grid_.SetColorPiece(kTile);
    grid_.SetAlphaPiece(0.6);

    grid_.SetColorDisplay(kNavy);
    grid_.SetTypeDisplay("colun");
    grid_.SetLetterDisplay(game.fonts.path, 28);
    grid_.SetColorLetterDisplay(game::kGold);
    // The result is dropped here; in take() a true result from the same call brings the banner.
    grid_.CheckWordDisplay(words_);
}

void GridHost::drag(const TouchEvent& touch) {
    const words::Cell cell = grid_.CheckPosition(touch.position);
    if (touch.phase == TouchPhase::began) grid_.FirstSublinhado(cell);
    touch.held() ? grid_.MovedSublinhado(cell) : grid_.EndedSublinhado();
    // Asked only after the underline has been ended above, and only for the ended phase: a touch
    // lost in another way scores nothing.
    if (touch.phase == TouchPhase::ended) take(grid_.Getword(words_));
}

// Played words and hints both come through here. The hit is recorded before CheckWordDisplay, so
// that the last word can complete the list at once.
void GridHost::take(const std::optional<words::Find>& find) {
    if (!find) return;
    playSound("coin");
    grid_.SetHit(find->number);
    grid_.AnimatedPiece();
    if (grid_.CheckWordDisplay(words_)) celebrate();
}

void FirstGridHost::create() {
    frame("PIT STOP");
    view().addImage(game::guiPicture("helmet"))->moveTo(kCorner);
    grid_.Create(23, 122, 9, 9, 66);
    grid_.Setworks(words_, "medium");
    grid_.CompleteWorks();
    grid_.Display(words_);
}

void FirstGridHost::drag(const TouchEvent& touch) {
    const words::Cell cell = grid_.CheckPosition(touch.position);
    if (touch.phase == TouchPhase::began) grid_.FirstSublinhado(cell);
    touch.held() ? grid_.MovedSublinhado(cell) : grid_.EndedSublinhado();
    if (touch.phase != TouchPhase::ended) return;

    if (const auto find = grid_.Getwork(words_)) {
        playSound("coin");
        grid_.SetHit(find->number);
        // Display both draws the list, as in create(), and tells whether the game is won.
        if (grid_.Display(words_)) celebrate();
    }
}

}  // namespace hosts
