/*
 * Sizes a game from its level and mode, draws digit strings to search for, and hides words on a
 * letter grid. Hiding goes by whole passes: a Pass places the words in the order given, and gives
 * up as soon as one of them runs out of attempts. hideOnBoard then clears its draft and starts
 * over, and the caller's grid changes only after a pass has placed every word.
 */
#include "words/rules/boardRules.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "words/rules/wordError.hpp"

namespace words {
namespace {

constexpr double kLengthGrowth = 7;  // Letters gained from the first level to the last.
constexpr int kLongWords = 8;        // From this length on, a classic board is packed more tightly.
constexpr int kMostTimerWords = 3;

// Direction level 1 draws from the first two only, so the order matters.
constexpr std::array kDirections{Direction::right, Direction::down, Direction::rightUp, Direction::rightDown};
constexpr int kNudgeEvery = 21;  // Attempts.
constexpr int kMaxFailures = 300;
constexpr int kMaxPasses = 500;

using Characters = std::vector<std::string>;

int roundedUp(double value) {
    return static_cast<int>(std::ceil(value));
}

/// One try at hiding every word. A word that it turns round stays turned for the next pass.
class Pass {
public:
    Pass(LetterGrid& grid, int directionLevel, engine::Random& random)
        : grid_(grid), directionLevel_(directionLevel), random_(random) {}

    std::optional<core::Numbered<Run>> hideAll(std::vector<Characters>& words) {
        core::Numbered<Run> runs;
        for (Characters& word : words) {
            const auto run = hide(word);
            if (!run) return std::nullopt;
            runs.append(*run);
        }
        return runs;
    }

private:
    std::optional<Run> hide(Characters& word) {
        for (int failures = 0; failures <= kMaxFailures; ++failures) {
            const Direction direction = drawDirection();
            // The word is turned in place, so a run written backwards starts at the word's last
            // letter.
            if (directionLevel_ == 3 && random_.between(1, 2) == 1) std::ranges::reverse(word);
            const auto run = grid_.drawRun(random_, direction, static_cast<int>(word.size()));
            if (run && grid_.conflicts(*run, word) == 0) {
                grid_.write(*run, word);
                return run;
            }
        }
        return std::nullopt;
    }

    // Every 21st attempt, counted over all words of the pass, shifts the draw by one; the
    // remainder keeps it within the choices.
    Direction drawDirection() {
        const int choices = directionLevel_ == 1 ? 2 : 4;
        const int nudge = ++attempts_ % kNudgeEvery == 0 ? 1 : 0;
        return kDirections.at((random_.between(0, choices - 1) + nudge) % choices);
    }

    LetterGrid& grid_;
    int directionLevel_;
    engine::Random& random_;
    int attempts_ = 0;
};

}  // namespace

GameLimits limitsFor(int level, int levelCount, std::string_view mode, int maxWords) {
    if (level < 0 || levelCount < 1) throw WordError("there is no level {} of {}", level, levelCount);
    // Dividing first matters: it is what gives level 25 of 25 its words of 11 letters.
    const auto grownTo = [&](double most) { return roundedUp(level * (most / levelCount)); };

    // Level 10 of 25 gives 2.8, rounded up to 3, so 6 letters. Unless maxWords fixes the count, a
    // classic board then gets 70 percent of 6, which is 4.2, rounded up to 5 words.
    const int maxLength = grownTo(kLengthGrowth) + kShortestWord;
    if (mode == kClassic) {
        const double percent = maxLength < kLongWords ? 70 : 95;
        return {maxLength, maxWords != 0 ? maxWords : roundedUp(maxLength * percent / 100)};
    }
    // Level 0 gives no words in the timer and family modes, and the minimum holds back levels
    // above levelCount.
    if (mode == kTimer) return {maxLength, std::min(kMostTimerWords, grownTo(kMostTimerWords))};
    if (mode == kFamily) return {maxLength, std::min(1, grownTo(1))};
    return {maxLength, 0};
}

WordList drawDigitWords(engine::Random& random, int count, int maxLength) {
    checkDigitRequest(count, kShortestWord, maxLength);
    WordList words;
    while (words.size() < count) {
        // The length is drawn anew on every try, so a length whose numbers are used up does not
        // block the others.
        words.append(drawUntil([&] { return drawDigits(random, random.between(kShortestWord, maxLength)); },
                               [&](const std::string& word) { return std::ranges::count(words, word) == 0; },
                               "there are too few different numbers of these lengths"));
    }
    sortLongestFirst(words);
    return words;
}

core::Numbered<Run> hideOnBoard(LetterGrid& grid, const WordList& words, int directionLevel, engine::Random& random) {
    if (directionLevel < 1 || directionLevel > 3) throw WordError("there is no direction level {}", directionLevel);
    // Refuses a word that no pass could place before 500 of them are spent on it.
    grid.checkRoomFor(words);

    std::vector<Characters> gridWords;
    for (const std::string& word : words) gridWords.push_back(engine::utf8::characters(word));

    LetterGrid draft = grid;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (auto runs = Pass(draft, directionLevel, random).hideAll(gridWords)) {
            grid = std::move(draft);
            return *std::move(runs);
        }
        draft.clear();
    }
    throw WordError("{} words do not fit on a board of {} by {}", words.size(), grid.columns(), grid.rows());
}

}  // namespace words
