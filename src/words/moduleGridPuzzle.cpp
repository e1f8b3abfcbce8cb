/*
 * Builds the board of a word search and sets its look. `Create` lays out the cells, the list panel
 * and the colours; `Setwords` then runs passes of `SetwordsGrid` until one succeeds, and
 * `Completewords` fills the cells left over. The passes write straight into `search_`, `dif_` and
 * `typeGame_`, so `Setwords` keeps a copy to go back to.
 */
#include "words/moduleGridPuzzle.hpp"

#include <array>

#include "core/functions/numbers.hpp"
#include "words/rules/gridRules.hpp"
#include "words/rules/wordError.hpp"
#include "words/seeding.hpp"

namespace words {
namespace {

constexpr int kBoardWidth = 636;
constexpr double kHighlightInset = 18;
constexpr engine::Color kHighlight = core::SetColor(0, 255, 0).withAlpha(0.8);
constexpr double kLetterPercent = 65;  // Of the cell pitch.
constexpr int kMaxPasses = 2000;
constexpr std::array<std::string_view, 3> kTextDificulty{"easy", "medium", "hard"};

[[noreturn]] void refuseDifficulty(std::string_view type) {
    throw WordError("dificulty not validation  <{}>", type);
}

// Takes a name or its number as text, so "2" gives "medium". The match is exact: "Easy" is
// refused.
std::string_view difficultyNamed(const std::string& text) {
    for (std::size_t index = 0; index < kTextDificulty.size(); ++index) {
        if (text == kTextDificulty[index] || text == std::to_string(index + 1)) return kTextDificulty[index];
    }
    refuseDifficulty("string");
}

// A 7 keeps the difficulty in force, and throws when there is none yet, while 2.5 is refused
// either way because it lies within the range. The result may be a view of `inForce`, so it must
// be copied before that string changes.
std::string_view difficultyNumbered(double number, std::string_view inForce) {
    if (number == 1 || number == 2 || number == 3) return kTextDificulty.at(static_cast<std::size_t>(number) - 1);
    if ((number < 1 || number > 3) && !inForce.empty()) return inForce;
    refuseDifficulty("number");
}

// Compared as unsigned, so the first byte of an accented letter in UTF-8 counts as a letter too.
// The word must not be empty.
bool startsWithLetter(const std::string& word) {
    constexpr unsigned char kLastNumeric = '<';  // Digits and their punctuation all come before the letters.
    return static_cast<unsigned char>(word.front()) > kLastNumeric;
}

}  // namespace

Grid::Grid(engine::Group& group) : GridBase(group) {
    seedFromClock(group.runtime());
}

void Grid::Create(double /*x*/, double y, int gx, int gy, bool rounded) {
    if (gx > kBoardWidth) throw WordError("{} columns do not fit on the screen", gx);
    // A whole number per cell: 12 columns give 53 and fill the 636, while 10 give 63 and leave 6
    // over. The `max` keeps zero columns from dividing by zero.
    const double space = std::floor(static_cast<double>(kBoardWidth) / std::max(1, gx));
    makeBoard({{(engine::kContentWidth - space * gx) / 2, y}, gx, gy, space}, rounded ? space / 10 : 0,
              {.height = space - kHighlightInset, .radius = space / 4, .color = kHighlight, .outline = 2});
    removeColumns();
    // The panel takes its place from the layout, so it comes after `makeBoard`.
    CreateDisplay();
    SetColorHit();
    seedFromClock(group_.runtime());
    endGame_ = false;
}

void Grid::Setwords(const WordList& words, const Difficulty& difficulty) {
    // An unknown difficulty throws in the first pass, before any of these three has changed.
    auto before = std::tuple(search_, dif_, typeGame_);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (!SetwordsGrid(words, difficulty)) return Completewords();
        search_.texto.clear();
    }
    std::tie(search_, dif_, typeGame_) = std::move(before);
    throw WordError("{} words do not fit on a board of {} by {}", words.size(), layout_.gx, layout_.gy);
}

void Grid::SetLetterPiece(const std::string& font) {
    makeLetters(font, layout_.space * kLetterPercent / 100);
}

// Also empties the palette that `SetHit` picks from, so `Create` or `SetColorHit` must run before
// the next mark.
void Grid::Destroy() {
    removeBoard();
    removeColumns();
    color_.clear();
}

// Overwrites the difficulty, the hidden words and the kind even when the pass fails; it is
// `Setwords` that undoes this. An empty list leaves the kind as it was.
bool Grid::SetwordsGrid(const WordList& words, const Difficulty& difficulty) {
    const WordList tabela = ToUpper(words);
    std::string dif = settle(difficulty);
    Placement placement = hideInTurn(search_.texto, tabela, directionsOf(dif), random());

    dif_ = std::move(dif);
    search_.hidden = std::move(placement.hidden);
    if (!tabela.empty()) SetTypePuzzle(startsWithLetter(tabela[1]) ? "letter" : "number");
    return placement.failed;
}

void Grid::Completewords() {
    fillWithoutRepeats(search_.texto, ListLetter(), random());
}

std::vector<std::string> Grid::ListLetter() const {
    // Split by character and not by byte, since Ç, Ã and Õ take two bytes each in UTF-8.
    return engine::utf8::characters(typeGame_ == "letter" ? "ABCDEFGHIJKLMNOPQRSTUVWXYZÇÃÕ" : "0123456789");
}

WordList Grid::ToUpper(const WordList& words) {
    WordList capitals;
    for (const std::string& word : words) capitals.append(engine::utf8::upper(word));
    return capitals;
}

// Sorts in place, which renumbers the words, so it belongs before `Setwords`. On a board 12 wide,
// a single word of 12 letters is enough to have the whole list sorted.
WordList& Grid::Ordena(WordList& words) const {
    if (std::ranges::count(words, layout_.gx, lengthOf) > 0) {
        sortLongestFirst(words);
        group_.runtime().console.print("ordenou");
    }
    return words;
}

WordList Grid::CreateNumberSequence(int count, int minLength, int maxLength) const {
    return drawNumberSequence(random(), count, minLength, maxLength);
}

void Grid::SetimagePiece(const std::string& filename) {
    for (const auto& shape : celula_) fillWithPicture(*shape, filename);
}

void Grid::SetColorPiece(engine::Color color) {
    for (const auto& shape : celula_) shape->color = color;
}

void Grid::SetAlphaPiece(double alpha) {
    for (const auto& shape : celula_) shape->alpha = alpha;
}

void Grid::SetColorTextPiece(engine::Color color) {
    for (const auto& letter : celulaTexto_) letter->setColor(color);
}

void Grid::fillWithPicture(engine::Shape& shape, const std::string& filename) {
    shape.setPicture(filename);
    shape.color = engine::kWhite;  // The former fill would tint it.
}

std::string Grid::settle(const Difficulty& difficulty) const {
    if (const auto* text = std::get_if<std::string>(&difficulty)) return std::string(difficultyNamed(*text));
    const auto* whole = std::get_if<int>(&difficulty);
    return std::string(difficultyNumbered(whole ? *whole : std::get<double>(difficulty), dif_));
}

}  // namespace words
