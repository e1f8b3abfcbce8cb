/*
 * Checks the puzzle board from the choice of words to the end of a game, together with its size
 * rules, its particle bursts and its tiles. A game starts with SetLimitsGrid, which picks the
 * words, then CreateGrid, which lays them out, then ViewWords, which lists them. Drags go in as
 * points through FirstWord, CheckWords and EndWord. What follows a find plays out over steps of
 * the test runtime, so several checks depend on how many steps have passed.
 */
#include <set>

#include "words/modulePuzzle.hpp"
#include "words/moduleTilePiece.hpp"
#include "words/wordsTest.hpp"

namespace words {
namespace {

using namespace testing;
using engine::Vec2;

class Puzzle : public Test {
protected:
    Puzzle() {
        app.platform().device().setDate(1000);
        audio.AddSound("rotate", "coin.mp3");
    }

    // The board is square, and the direction level runs from 1 to 3, from easy to hard.
    void createGrid(int directionLevel, int side) {
        board.CreateGrid(directionLevel, side, side, engine::kSystemFont, engine::kWhite, engine::kBlack, app.stage());
    }

    // The default level 7 of 10 gives a classic game 8 words and a timer game 3, numbers that the
    // tests below rely on.
    void start(std::string_view mode, int level = 7) {
        board.SetLimitsGrid(0, level, 10, mode, app.stage());
        createGrid(3, 10);
        board.ViewWords(false);
    }

    Vec2 centre(Cell cell) const { return board.layout().centre(cell); }

    // The drag runs from the last letter to the first, so each find made with it is also a test of
    // reading backwards.
    void dragOver(int word) {
        board.FirstWord(centre(board.places()[word].last()));
        board.CheckWords(centre(board.places()[word].first));
        board.EndWord();
    }

    std::vector<drive::Shown> shown(std::string_view kind) {
        auto all = app.tree();
        std::erase_if(all, [&](const drive::Shown& object) { return object.kind != kind; });
        return all;
    }

    // The board is given the audio, the sparkles and the record's save callback, so it is declared
    // last and goes first.
    support::TestRuntime app;
    FakeRecord record;
    core::AudioManager audio{app.runtime().audio, app.runtime().console, 1, 1};
    ParticleSystem sparkles{app.runtime()};
    PuzzleBoard board{app.runtime(), audio, sparkles, record.forBank()};
};

TEST(PuzzleRules, GamesGrowWithTheLevel) {
    constexpr std::array kLength{4, 5, 6, 6, 7, 8, 8, 9, 10, 10};
    constexpr std::array kClassicWords{3, 4, 5, 5, 5, 8, 8, 9, 10, 10};
    constexpr std::array kTimerWords{1, 1, 1, 2, 2, 2, 3, 3, 3, 3};
    for (int i = 0; i < 10; ++i) {
        // A wish for 0 words means the number that suits the level. Level 7 of 10 stands at index
        // 6, so it gets 8 words and a length limit of 8.
        EXPECT_EQ(limitsFor(i + 1, 10, kClassic, 0), (GameLimits{kLength[i], kClassicWords[i]})) << i;
        // Timer and family games ignore the wish for 12 words; a classic game, further down,
        // follows it.
        EXPECT_EQ(limitsFor(i + 1, 10, kTimer, 12).numOfWords, kTimerWords[i]) << i;
        EXPECT_EQ(limitsFor(i + 1, 10, kFamily, 12).numOfWords, 1) << i;
    }
    EXPECT_EQ(limitsFor(25, 25, kClassic, 0), (GameLimits{11, 11}));
    EXPECT_EQ(limitsFor(1, 10, kClassic, 12).numOfWords, 12);
    EXPECT_EQ(limitsFor(1, 10, "zen", 12).numOfWords, 0);
}

// The clock stands still and the boards are as tight as allowed, so many of these need more than one pass.
TEST_F(Puzzle, EveryListedWordLiesOnTheBoard) {
    int accented = 0;
    // Each level gets 15 seeds in a row, which is every pairing of five languages with three
    // direction levels. Seed 374, the last, gives level 25, the fifth language and direction level
    // 3.
    for (int seed = 0; seed < 375; ++seed) {
        SCOPED_TRACE(seed);
        app.platform().device().setDate(seed);
        record.language = kLanguages[seed % 5];
        const int directionLevel = 1 + seed % 3;

        PuzzleBoard game(app.runtime(), audio, sparkles, record.forBank());
        const int side = game.SetLimitsGrid(0, 1 + seed / 15, 25, kClassic, app.stage());
        game.CreateGrid(directionLevel, side, side, engine::kSystemFont, {}, {}, app.stage());

        const auto directions = directionsOf(std::array{"easy", "medium", "hard"}[directionLevel - 1]);
        for (int number = 1; number <= game.GetNumberOfWordsInGame(); ++number) {
            const std::string& word = game.wordsToPlay()[number];
            // The word must be there for someone who searches the board, and the place that the
            // board has noted must spell it as well.
            ASSERT_TRUE(lookFor(game.celula(), word, directions)) << word;
            ASSERT_TRUE(spells(game.celula().read(game.places()[number]), word)) << word;
            // More bytes than characters means an accent; the count at the end makes sure that
            // such words really came up.
            accented += lengthOf(word) < std::ssize(word) ? 1 : 0;
        }
        ASSERT_THAT(allLetters(game.celula()), Not(HasSubstr(".")));
        app.step();
    }
    EXPECT_GT(accented, 100);
}

TEST_F(Puzzle, ADigitGameHasOnlyDigits) {
    // The type has to be set before start, since the words are picked there.
    board.typeGame = "números";
    start(kClassic);
    const WordList& numbers = board.wordsToPlay();
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), 8U);
    // Words of equal length may stand in any order; only a longer one after a shorter one fails.
    EXPECT_TRUE(std::ranges::is_sorted(numbers, std::greater(), lengthOf));
    EXPECT_THAT(allLetters(board.celula()), MatchesRegex("[0-9]{100}"));
}

TEST_F(Puzzle, WhatCannotBeBuiltIsRefusedAndCanBeTriedAgain) {
    EXPECT_THAT([&] { board.SetLimitsGrid(0, 1, 0, kClassic, app.stage()); }, failsWith("no level 1 of 0"));
    // The setter itself accepts 16; the limit of 15 is enforced when a game is started.
    board.SetMAxWords(16);
    EXPECT_THAT([&] { start(kClassic); }, failsWith("up to 15 words"));

    // Fills the list with fifteen words of length 5 without SetLimitsGrid, so each refusal below
    // comes from CreateGrid.
    board.LoadWordBank(15, 5, 5);
    EXPECT_THAT([&] { createGrid(4, 12); }, failsWith("no direction level 4"));
    EXPECT_THAT([&] { createGrid(1, 0); }, failsWith("0 by 0"));
    EXPECT_THAT([&] { createGrid(1, 4); }, failsWith("is longer than the board"));
    // Fifteen words of five letters are 75 letters for 25 cells. The 144 cells of the last try are
    // enough.
    EXPECT_THAT([&] { createGrid(1, 5); }, failsWith("15 words do not fit"));
    // The refused attempts must leave no squares on the stage, or the next attempt would add to
    // them.
    EXPECT_THAT(shown("rect"), IsEmpty());
    EXPECT_NO_THROW(createGrid(1, 12));
}

TEST_F(Puzzle, ADragSelectsOnlyStraightLinesAndStaysOnTheGrid) {
    // An unknown mode gets no words, so nothing but filler lies under the drags.
    start("zen");
    const struct {
        Vec2 from, to;
        std::vector<int> ids;
    } cases[] = {
        {{5, 120}, {72, 120}, {1}},
        {{70, 120}, {75, 120}, {1, 2}},
        {centre({2, 2}), centre({5, 5}), {12, 23, 34, 45}},
        {centre({2, 2}), centre({5, 4}), {}},
        {{1e30, 900}, centre({8, 10}), {100, 99, 98}},
    };
    for (const auto& [from, to, ids] : cases) {
        board.FirstWord(from);
        // A second press during a drag is ignored; the ids below still start at the first point.
        board.FirstWord(engine::kCentre);
        board.CheckWords(to);
        // Ids count row by row from 1, so {2, 2} on ten columns is 12 and each diagonal step adds
        // 11. A point far outside is pulled to the nearest cell, here 100 in the corner.
        EXPECT_EQ(board.idPiece(), ids);
        // A crooked drag selects nothing but still shows its line.
        EXPECT_THAT(shown("line"), SizeIs(1));
        board.EndWord();
        EXPECT_THAT(shown("line"), IsEmpty());
    }
}

TEST_F(Puzzle, AClassicFindTurnsSparklesAndThenShowsItsMarker) {
    start(kClassic);
    const words::Run run = board.places()[1];
    dragOver(1);
    EXPECT_TRUE(board.GetSolvedWordsStatus()[1]);

    app.step(12);
    // Each tile turns both its square and its letter, hence two objects per letter of the word.
    EXPECT_EQ(std::ranges::count(app.tree(), 360, &drive::Shown::rotation), 2 * run.length);
    EXPECT_THAT(app.events("sound"), SizeIs(1));
    // For a word of 8 letters this is at(4), and for one of 7 also at(4), since half of 7 is cut
    // to 3.
    EXPECT_EQ(shown("emitter").at(0).anchor, centre(run.at(run.length - run.length / 2)));
    EXPECT_THAT(shown("line"), IsEmpty());

    // The marker appears one step after the turn is done; at step 12 there is no line yet.
    app.step();
    const engine::Box marker = shown("line").at(0).bounds;
    EXPECT_NEAR(marker.centre().x, (centre(run.first).x + centre(run.last()).x) / 2, 3);
    EXPECT_NEAR(marker.centre().y, (centre(run.first).y + centre(run.last()).y) / 2, 3);

    board.Destroy();
    // The burst belongs to the particle system, so it outlives the board.
    EXPECT_THAT(app.tree(), ElementsAre(Field(&drive::Shown::kind, "emitter")));
}

TEST_F(Puzzle, AHiddenListShowsAWordOnlyOnceItIsFound) {
    start(kClassic);
    board.ViewWords(/*hidden=*/true);
    dragOver(6);
    const auto listed = [&](int word) {
        const auto text = app.findText(board.wordsToPlay()[word]).value();
        return std::pair(Vec2{text.bounds.left, text.anchor.y},
                         dynamic_cast<engine::Text&>(*text.object).style().color);
    };
    // An unfound word is in the tree but fully transparent. Word 5 closes the first column of the
    // list and word 6 opens the second.
    EXPECT_THAT(listed(5), Pair(Vec2{14, 940}, Field(&engine::Color::a, 0)));
    EXPECT_THAT(listed(6), Pair(Vec2{320, 840}, engine::Color{1, 0, 0}));
}

TEST_F(Puzzle, ATimerFindCountsAtOnceAndOnlyOnce) {
    start(kTimer);
    EXPECT_EQ(app.findText(board.wordsToPlay()[3])->anchor, (Vec2{320, 905}));

    // While the game is stopped a drag over a word must not count, so word 2 stays open.
    board.gameStop = true;
    dragOver(2);
    board.gameStop = false;
    for (int again = 0; again < 2; ++again) {
        dragOver(1);
        // The find is counted before any step has run, and 1 of 3 words does not end the game. The
        // second round drags over the same word and must change neither the count nor the sound.
        EXPECT_FALSE(board.CheckEndGame());
        EXPECT_EQ(board.GetNumberOfSolvedWordsInGame(), 1);
        app.step(20);
    }
    EXPECT_THAT(app.events("sound"), SizeIs(1));

    board.EndGame();
    EXPECT_TRUE(board.CheckEndGame());
}

TEST_F(Puzzle, HintsRevealEachWordOnceAndThenSayThatNoneIsLeft) {
    start(kClassic, 1);
    const std::array hints{board.ClearOneWord(), board.ClearOneWord(), board.ClearOneWord()};
    // Level 1 has three words, and hints may take them in any order, but none twice.
    EXPECT_THAT(hints, UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(board.ClearOneWord(), std::nullopt);
    EXPECT_TRUE(board.CheckEndGame());
}

TEST_F(Puzzle, ABurstReplacesTheOneBefore) {
    sparkles.ShowParticle({0, 100});
    sparkles.ShowParticle({0, 0});
    // Positions are offsets from the centre of the screen, so {0, 0} lies on it, and only the
    // second burst is left.
    EXPECT_THAT(shown("emitter"), ElementsAre(Field(&drive::Shown::anchor, engine::kCentre)));
    sparkles.DestroyParticle();
    sparkles.DestroyParticle();
    EXPECT_THAT(shown("emitter"), IsEmpty());
}

TEST(Tile, ItsSquareAndLetterMoveApartAndGoTogether) {
    support::TestRuntime app;
    TilePiece piece(app.stage(), 60, engine::kSystemFont, 30, engine::kBlack, engine::kWhite);
    piece.SetLetter("É");
    piece.SetPosition({100, 200});
    // SetPosition leaves the letter where it was made, outside the visible area; only the square
    // has moved.
    EXPECT_FALSE(app.findText("É")->bounds.overlaps(engine::kContentArea));

    piece.Destroy();
    EXPECT_THAT(app.tree(), IsEmpty());
    EXPECT_EQ(piece.GetLetter(), std::nullopt);
}

}  // namespace
}  // namespace words
