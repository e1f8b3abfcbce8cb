/*
 * Sets up the board of a word game: its words, letters, tiles, marker lines and word list. The
 * constructor opens the bank and makes the list texts, `SetLimitsGrid` draws the words into
 * `wordsToPlay_`, and `CreateGrid` hides them and builds what is seen, while `ViewWords` lays out
 * the list to suit the mode. `places_` carries the hidden runs from `SetWordsGrid` to
 * `SetMarkLine`, and `layout_` gives tiles and markers the same pitch.
 */
#include "words/modulePuzzle.hpp"

#include <cmath>

#include "core/functions/numbers.hpp"
#include "words/rules/wordError.hpp"
#include "words/seeding.hpp"

namespace words {
namespace {

using core::SetColor;
using engine::Color;
using engine::Vec2;

constexpr double kBorder = 10;
constexpr double kSetupGrid = 110;    // The top of the grid.
constexpr double kLetterShare = 0.6;  // Of a tile's side.
constexpr double kTileOpacity = 0.8;
constexpr double kStripWidth = 3;
constexpr double kStripShade = 40.0 / 255;

constexpr double kMarkerMarginPercent = 30;  // How much narrower than a tile a marker line is.
constexpr double kMarkerOpacity = 0.7;
constexpr std::array<Color, PuzzleBoard::kSlots> kMarkerColor{
    SetColor(244, 54, 89),  SetColor(33, 150, 243), SetColor(235, 59, 255), SetColor(156, 39, 176),
    SetColor(139, 195, 74), SetColor(72, 57, 220),  SetColor(7, 69, 255),   SetColor(124, 43, 56),
    SetColor(34, 202, 255), SetColor(255, 87, 34),  SetColor(76, 175, 80),  SetColor(0, 188, 212),
    SetColor(63, 81, 181),  SetColor(3, 16, 244),   SetColor(233, 30, 99),
};

constexpr const char* kListFont = "data/font/CarterOne.ttf";
constexpr double kClassicTextSize = 25;
constexpr double kFamilyTextSize = 30;
constexpr double kTimerTextSize = 40;
constexpr Color kListInk = SetColor(51, 0, 102);
constexpr Color kHiddenInk = SetColor(230, 197, 143).withAlpha(0);
constexpr int kListRows = 5;
constexpr double kListLeft = 14;
constexpr double kCentredListTop = 785;

Vec2 roundedUp(Vec2 point) {
    return {std::ceil(point.x), std::ceil(point.y)};
}

// Two columns at the foot of the screen. With size 25 the base lies 145 above the bottom edge, so
// word 1 stands 120 above it and word 5 stands 20 above it, and word 6 opens the second column
// level with word 1.
Vec2 classicListPlace(int word, double textSize) {
    const double base = engine::kContentHeight - (kListRows + 1) * textSize + 5;
    if (word <= kListRows) return {kListLeft, base + word * textSize};
    return {engine::kCentre.x, base + (word - kListRows) * textSize};
}

// Measured from the screen's edge: the share of the margin stands in for the grid's border.
Vec2 markerStart(const Run& run, double tileSize, double margin) {
    const Vec2 corner{(run.first.column - 1) * tileSize, (run.first.row - 1) * tileSize + kSetupGrid};
    // With tiles of 60 and a margin of 18, a run to the right from column 3, row 2 has its corner
    // at (120, 170) and starts at (129, 200), halfway down the tile. A run up to the right starts
    // from the tile's lower edge instead.
    switch (run.direction) {
        case Direction::right: return corner + Vec2{margin / 2, tileSize / 2};
        case Direction::down: return corner + Vec2{tileSize - margin, 0};
        case Direction::rightUp: return corner + Vec2{margin / 2, tileSize};
        default: return corner + Vec2{margin / 2, 0};
    }
}

}  // namespace

PuzzleBoard::PuzzleBoard(engine::Runtime& runtime, core::AudioManager& audioManager, ParticleSystem& sparkles,
                         const BankRecord& record)
    : runtime_(runtime), audioManager_(audioManager), sparkles_(sparkles), jsondb_(runtime, record) {
    jsondb_.LoadDB("data/db/words", record.language);
    // `LoadWordBank` accepts no more words than there are list texts, so these must exist before
    // the first load.
    InitializeListWords(kSlots, kListFont, kClassicTextSize);
}

int PuzzleBoard::SetLimitsGrid(int /*ignored*/, int level, int levelCount, std::string_view mode,
                               engine::Group& group) {
    const GameLimits limits = limitsFor(level, levelCount, mode, maxWords_);
    // Loaded before the mode is stored, so a failed draw leaves the mode as it was.
    LoadWordBank(limits.numOfWords, kShortestWord, limits.maxLength);
    modeGame_ = mode;
    for (int word = 1; word <= wordsToPlay_.size(); ++word) group.insert(listText(word));
    return limits.maxLength;
}

void PuzzleBoard::CreateGrid(int directionLevel, int nx, int ny, const std::string& font, Color textColor,
                             Color tileColor, engine::Group& group) {
    removeTiles();
    removeMarkers();
    celula_ = LetterGrid(nx, ny);
    layout_ = {{kBorder, kSetupGrid}, nx, ny, (engine::kContentWidth - 2 * kBorder) / nx};
    // Comes before the tiles and markers, which read the letters from `celula_` and the runs from
    // `places_`.
    StartWordsGrid(directionLevel);

    for (const Cell cell : celula_.cells()) grid_.append(makeTile(group, cell, tileColor));
    // Added between the squares and the letters, so that in the group's order the lines follow the
    // former and precede the latter. This is why the letters need a loop of their own.
    SetMarkLine(group);
    for (const Cell cell : celula_.cells()) {
        // `grid_` was filled in the order of `cells()`, which must agree with `idOf`.
        Tile& tile = grid_[celula_.idOf(cell)];
        tile.txt = group.addText(celula_[cell], {font, kLetterShare * layout_.space, textColor});
        tile.txt->moveTo(tile.square->position());
    }
}

// `hidden` counts in the classic mode alone, where the ink turns fully transparent and the text
// keeps its place.
void PuzzleBoard::ViewWords(bool hidden) {
    const bool family = modeGame_ == kFamily;
    for (int word = 1; word <= wordsToPlay_.size(); ++word) {
        if (modeGame_ == kClassic) {
            listText(word).anchorX = 0;
            SetWordPosition(word, classicListPlace(word, fontSizeList_));
            SetWordColor(word, hidden ? kHiddenInk : kListInk);
        } else {
            // Must come before the position, since it sets the `fontSizeList_` that spaces the
            // lines: in the family mode word 1 stands at 785 + 30 = 815.
            SetTextSize(word, family ? kFamilyTextSize : kTimerTextSize);
            SetWordPosition(word, {engine::kCentre.x, kCentredListTop + word * fontSizeList_});
            SetWordColor(word, family ? engine::kWhite : kListInk);
        }
    }
}

// The list texts go too, by way of `DestroyMarkLine`, so `InitializeListWords` must run again
// before another word can be loaded.
void PuzzleBoard::Destroy() {
    removeTiles();
    DestroyMarkLine();
    lineTouchControl_.remove();
    rotating_.cancel();
}

void PuzzleBoard::InitializeListWords(int n, const std::string& font, double size) {
    removeList();
    while (listWords_.size() < n) listWords_.append(runtime_.stage().addText("", {font, size}));
    fontSizeList_ = size;
}

void PuzzleBoard::LoadWordBank(int n, int minLength, int maxLength) {
    const int room = std::min(kSlots, listWords_.size());
    if (n < 0 || n > room) throw WordError("a board holds up to {} words, not {}", room, n);

    // Drawn into a local list first, so a bank that runs short throws while the words in play are
    // still untouched.
    WordList drawn;
    if (typeGame == kLetterGame) {
        for (const JsonDB::Drawn& entry : jsondb_.GetWords(n, minLength, maxLength)) drawn.append(entry.word);
    } else {
        drawn = drawDigitWords(runtime_.random, n, maxLength);
    }
    wordsToPlay_ = std::move(drawn);
    wordsFounded_ = core::Numbered<bool>(kSlots, false);
    turns_ = core::Numbered<Turn>(n, Turn{});
    for (int word = 1; word <= n; ++word) listText(word).setText(wordsToPlay_[word]);

    // A further load must not add a second callback, or `RotateEffect` would run twice in a frame.
    // `Destroy` cancels the one there is.
    if (!rotating_.active()) rotating_ = scope_.onFrame([this] { RotateEffect(); });
}

// The order matters: the words need an empty grid, and the filling comes last because it would
// take the cells they need.
void PuzzleBoard::StartWordsGrid(int directionLevel) {
    ClearWordsGrid();
    SetWordsGrid(directionLevel);
    CompleteRestGrid();
}

void PuzzleBoard::SetWordsGrid(int directionLevel) {
    // Only once: seeded again within the same second, a failed pass would fail the same way for ever.
    seedFromClock(runtime_);
    places_ = hideOnBoard(celula_, wordsToPlay_, directionLevel, runtime_.random);
}

// `typeGame` must be the same as when the words were loaded, or digits would be hidden among
// letters.
void PuzzleBoard::CompleteRestGrid() {
    seedFromClock(runtime_);
    const bool letters = typeGame == kLetterGame;
    celula_.fill(letters ? 'A' : '0', letters ? 'Z' : '9', runtime_.random);
}

void PuzzleBoard::SetMarkLine(engine::Group& group) {
    removeMarkers();
    const double tileSize = layout_.space;
    const double margin = std::ceil(tileSize) * kMarkerMarginPercent / 100;
    for (const Run& run : places_) {
        const Cell step = stepOf(run.direction);
        const Vec2 start = markerStart(run, tileSize, margin);
        // The length counts whole tiles: a run of four to the right, with tiles of 60, goes from
        // (129, 200) to (369, 200).
        const Vec2 end = start + Vec2{step.column * tileSize, step.row * tileSize} * run.length;
        // The number of lines made so far picks the colour, so the first run takes the first one.
        // `at` throws once the table is used up.
        const Color color = kMarkerColor.at(markerLine_.size()).withAlpha(kMarkerOpacity);
        markerLine_.append(group.addLine(start, end, {tileSize - margin, color}));
    }
    // Left visible, the lines would give the words away.
    ClearMarkLine();
}

void PuzzleBoard::ClearMarkLine() {
    for (const auto& line : markerLine_) line->visible = false;
}

void PuzzleBoard::DestroyMarkLine() {
    removeMarkers();
    removeList();
}

// The classic mode ignores this, since `classicListPlace` works out its rows from the size set at
// the start.
void PuzzleBoard::SetTextSize(int i, double size) {
    if (modeGame_ == kClassic) return;
    listText(i).setSize(size);
    fontSizeList_ = size;
}

// Checks the number first, so a word without a text throws instead of reading past the list.
engine::Text& PuzzleBoard::listText(int i) {
    if (!listWords_.has(i)) throw WordError("the word list has no text {}", i);
    return *listWords_[i];
}

// The square is placed by its centre and the strips by their corners, each rounded up to whole
// numbers. The strips are the left, top, right and bottom edges, with each colour channel 40 / 255
// darker than the tile. The letter is not set yet; `CreateGrid` adds it after the markers.
PuzzleBoard::Tile PuzzleBoard::makeTile(engine::Group& group, Cell cell, Color color) const {
    const double side = layout_.space;
    const Vec2 centre = roundedUp(layout_.centre(cell));
    const Vec2 corner = roundedUp(layout_.corner(cell));
    const Color edge{color.r - kStripShade, color.g - kStripShade, color.b - kStripShade};
    const auto strip = [&](Vec2 offset, engine::Size size) {
        return group.addRect(size, engine::cornerAt({corner.x + offset.x, corner.y + offset.y}), edge);
    };
    const engine::Size upright{kStripWidth, side};
    const engine::Size level{side, kStripWidth};
    return {
        .square = group.addRect({side, side}, {.x = centre.x, .y = centre.y}, color.withAlpha(kTileOpacity)),
        .lineBlocks = {strip({}, upright), strip({}, level), strip({side, 0}, upright), strip({0, side}, level)},
    };
}

void PuzzleBoard::removeTiles() {
    for (const Tile& tile : std::exchange(grid_, {})) {
        tile.square.remove();
        tile.txt.remove();
        for (const auto& strip : tile.lineBlocks) strip.remove();
    }
    // The turns start afresh along with the tiles but keep their number, one for each word in
    // play.
    for (Turn& turn : turns_) turn = {};
}

void PuzzleBoard::removeMarkers() {
    for (const auto& line : std::exchange(markerLine_, {})) line.remove();
}

void PuzzleBoard::removeList() {
    for (const auto& text : std::exchange(listWords_, {})) text.remove();
}

}  // namespace words
