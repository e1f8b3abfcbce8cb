/*
 * Checks two word-search grids: where they put words, how they fill the other cells, and what they
 * refuse. For the grid with a highlight it also follows drags, hints and the list of words still
 * to be found. The fixture sets the device date first, and the placement test uses the date as its
 * seed to get many layouts. Words and cells are numbered from 1, and a drag is given as cells, not
 * as points on the screen.
 */
#include <set>

#include "words/moduleGrid.hpp"
#include "words/moduleGridPuzzle.hpp"
#include "words/wordsTest.hpp"

namespace words {
namespace {

using namespace testing;
using engine::Vec2;

// The words stand longest first, and several have accents, so that bytes and characters differ.
const WordList kWords{"coração", "estrela", "maçã", "casa", "sapo", "céu", "uva", "pão"};

class Grids : public Test {
protected:
    Grids() {
        app.platform().device().setDate(1000);
        grid.Create(77, 100, 10, 10);
    }

    // Press, move and release have to come in this order; the selection stays readable after the
    // release, and Getword judges it then.
    void drag(Cell from, Cell to) {
        grid.FirstSublinhado(from);
        grid.MovedSublinhado(to);
        grid.EndedSublinhado();
    }

    const words::Run& runOf(int word) const { return grid.search().hidden[word].run; }

    support::TestRuntime app;
    Grid grid{app.stage()};
    FirstGrid first{app.stage()};
};

TEST_F(Grids, EveryWordLiesOnTheBoardInADirectionOfItsDifficulty) {
    for (const std::string difficulty : {"easy", "medium", "hard"}) {
        std::set<Direction> used;
        std::set<Direction> usedByFirst;
        // The ASSERT macros need a function that returns nothing, so the directions found go out
        // through the reference.
        const auto check = [&](const WordSearch& search, const WordList& words, std::set<Direction>& directions) {
            for (int number = 1; number <= words.size(); ++number) {
                ASSERT_EQ(search.texto.read(search.hidden[number].run), words[number]);
                directions.insert(search.hidden[number].run.direction);
            }
            // allLetters writes a dot for an empty cell, so a board without dots has been filled
            // to the end.
            ASSERT_THAT(allLetters(search.texto), Not(HasSubstr(".")));
        };
        for (int seed = 0; seed < 100; ++seed) {
            SCOPED_TRACE(seed);
            app.platform().device().setDate(seed);
            grid.Create(0, 100, 8, 6);
            grid.Setwords(kWords, difficulty);
            // Grid puts its words on the board in capitals, while FirstGrid below keeps them as
            // they were given.
            check(grid.search(), Grid::ToUpper(kWords), used);

            first.Create(0, 100, 10, 8, 60);
            first.Setworks(kWords, difficulty);
            // FirstGrid leaves the cells around the words empty until this call, whereas Grid
            // fills them within Setwords.
            first.CompleteWorks();
            check(first.search(), kWords, usedByFirst);
            app.step();
        }
        // The sets must match exactly: 100 seeds with 8 words each give 800 placements, in which
        // each permitted direction has to turn up and no other may.
        EXPECT_THAT(used, UnorderedElementsAreArray(directionsOf(difficulty)));
        EXPECT_EQ(usedByFirst, used);
    }
}

TEST_F(Grids, TheFillerSuitsTheWordsAndNeverRepeatsTheCellAbove) {
    grid.Setwords({"7"}, 1);
    const LetterGrid& letters = grid.search().texto;
    EXPECT_THAT(allLetters(letters), MatchesRegex("[0-9]{100}"));
    for (const Cell cell : letters.cells()) {
        // The top row has no cell above it, and the word's own cell was not chosen by the filler,
        // so it may equal its neighbour.
        if (cell.row == 1 || cell == runOf(1).first) continue;
        EXPECT_NE(letters[cell], (letters[{cell.column, cell.row - 1}]));
    }

    // Without words the filler uses the letters A to F; ten columns by eight rows make the 80
    // cells counted below.
    first.Create(40, 100, 10, 8, 50);
    first.CompleteWorks();
    EXPECT_THAT(allLetters(first.search().texto), MatchesRegex("[A-F]{80}"));
    first.Clear();
    first.CompleteWorks("NUMBER");
    EXPECT_THAT(app.texts(), Contains(MatchesRegex("[0-9]")).Times(80));
}

TEST_F(Grids, DifficultiesGoByNameOrNumber) {
    // No difficulty is in force yet, so 9 is refused. In the list below the same 9 comes after 2.0
    // has set medium and leaves medium in force, so the order of the cases matters.
    EXPECT_THAT([&] { grid.Setwords(kWords, 9); }, failsWith("dificulty not validation  <number>"));
    const std::pair<Grid::Difficulty, const char*> cases[] = {
        {"3", "hard"}, {1, "easy"}, {2.0, "medium"}, {9, "medium"}};
    for (const auto& [given, inForce] : cases) {
        grid.Setwords(kWords, given);
        EXPECT_EQ(grid.dif(), inForce);
    }
    // A fraction and a name in capitals are refused even though a difficulty is already in force.
    EXPECT_THAT([&] { grid.Setwords(kWords, 1.5); }, failsWith("<number>"));
    EXPECT_THAT([&] { grid.Setwords(kWords, "EASY"); }, failsWith("<string>"));
    // FirstGrid knows difficulties by name only; a digit in a string, which Grid accepts, is an
    // error here.
    EXPECT_THAT([&] { first.Setworks(kWords, "2"); }, failsWith("no difficulty \"2\""));
}

TEST_F(Grids, WordsThatDoNotFitAreRefusedAndTheBoardStays) {
    // A board of 2 by 2 has four cells. Three words of two letters with none in common need six,
    // so they cannot fit in any direction.
    grid.Create(0, 100, 2, 2);
    grid.Setwords({"ab"}, "easy");
    first.Create(0, 100, 2, 2, 60);
    const std::string before = allLetters(grid.search().texto);

    EXPECT_THAT([&] { grid.Setwords({"ab", "cd", "ef"}, "hard"); }, failsWith("3 words do not fit"));
    EXPECT_THAT([&] { grid.Setwords({"abc"}, "easy"); }, failsWith("\"ABC\" is longer than the board"));
    EXPECT_THAT([&] { grid.Setwords({""}, "easy"); }, failsWith("empty word"));
    // Each refused call must leave the letters and the one open word of the earlier, successful
    // call as they were.
    EXPECT_EQ(allLetters(grid.search().texto), before);
    EXPECT_EQ(grid.RestWord(), 1);

    // The first two words take all four cells, so the third is the one named. The failure then
    // takes them off again: the board is empty and even word 1 is unknown.
    EXPECT_THAT([&] { first.Setworks({"ab", "cd", "ef"}); }, failsWith("no room left for \"ef\""));
    EXPECT_EQ(allLetters(first.search().texto), "....");
    EXPECT_THAT([&] { first.SetHit(1); }, failsWith("no word 1"));
}

TEST_F(Grids, ListsAreSortedOnlyWhenAWordSpansTheBoardAndNumbersAreDistinct) {
    WordList words{"ab", "abcd"};
    EXPECT_THAT(grid.Ordena(words), ElementsAre("ab", "abcd"));
    // This word has 10 characters, as many as the board has columns, and that alone sets off the
    // sorting; the call before it had to keep the order given.
    words.append("maçãzinhas");
    EXPECT_THAT(grid.Ordena(words), ElementsAre("maçãzinhas", "abcd", "ab"));
    EXPECT_THAT(app.console(), Contains("ordenou").Times(1));

    // One digit allows ten different numbers, so a request for ten must use each of them and a
    // request for eleven has to fail.
    const WordList digits = grid.CreateNumberSequence(10, 1, 1);
    EXPECT_EQ(std::set(digits.begin(), digits.end()).size(), 10U);
    EXPECT_THAT([&] { grid.CreateNumberSequence(11, 1, 1); }, failsWith("every number of 1 digits"));
}

TEST_F(Grids, PointsBesideTheBoardHoldTheHighlightStill) {
    // In this order, since two of the corners leave `limited` as it was.
    const std::tuple<Vec2, Cell, bool> cases[] = {
        {{10, 120}, {1, 1}, true},    {{700, 900}, {10, 10}, true}, {{700, 50}, {12, 1}, false},
        {{0, 0}, {1, 1}, false},      {{634, 729}, {10, 10}, true}, {{635, 170}, {10, 2}, false},
        {{100, 730}, {2, 10}, false}, {{4, 170}, {1, 2}, false},
    };
    for (const auto& [point, cell, limited] : cases) {
        EXPECT_EQ(grid.CheckPosition(point), cell) << point.x;
        EXPECT_EQ(grid.limited(), limited) << point.x;
        // A cell from outside the limits is ignored. After {700, 900} the highlight ends at {10,
        // 10}, and the next point gives column 12, so the end stays where it was.
        grid.MovedSublinhado(cell);
        EXPECT_EQ(grid.search().selection.end == cell, limited) << point.x;
    }

    // FirstGrid pulls points back to its nearest cell instead. Its cells are 70 wide from 40 on,
    // so 110 is the first point of column 2.
    first.Create(40, 100, 8, 8, 70);
    EXPECT_EQ(first.CheckPosition({0, 900}), (Cell{1, 8}));
    EXPECT_EQ(first.CheckPosition({110, 0}), (Cell{2, 1}));
}

TEST_F(Grids, TheHighlightSpansTheDragAndOnlyAStraightOneIsRead) {
    grid.Setwords(kWords, "easy");
    grid.FirstSublinhado({1, 1});
    grid.MovedSublinhado({4, 1});
    const auto bar = app.find([](const drive::Shown& shown) { return shown.anchor == Vec2{131, 131.5}; });
    EXPECT_NEAR(bar.value().object->width(), 246.5, 0.1);
    EXPECT_EQ(lengthOf(grid.search().selected()), 4);

    // The drag before ran to the right, and a selection from column 9 in that direction soon
    // passes column 10.
    grid.FirstSublinhado({9, 1});
    EXPECT_EQ(grid.search().selected(), "") << "the last direction leads off the board from here";
    // Three columns across and two rows down is neither straight nor diagonal, so no word is read.
    drag({2, 3}, {5, 5});
    EXPECT_EQ(grid.search().selected(), "");
}

TEST_F(Grids, AFindOrAHintLocksTheGridUntilItsMarkIsShown) {
    const WordList words{"maçã", "sapo", "uva"};
    grid.Setwords(words, "hard");
    grid.SetLetterPiece();
    grid.SetLetterDisplay("", 30);

    // Dragging from the last letter to the first counts as well.
    drag(runOf(2).last(), runOf(2).first);
    EXPECT_EQ(grid.Getword(words), (Find{2, "SAPO"}));
    drag(runOf(1).last(), runOf(1).first);
    // The mark for SAPO has not been shown yet, so neither a find nor a hint is accepted.
    EXPECT_EQ(grid.Getword(words), std::nullopt);
    EXPECT_EQ(grid.ShowWord(), std::nullopt);
    EXPECT_FALSE(grid.CheckWordDisplay(words));
    EXPECT_TRUE(app.shows("MAÇÃ - UVA"));

    const auto objects = app.tree().size();
    grid.SetHit(2);
    EXPECT_EQ(app.tree().size(), objects);
    // This call puts the mark on the stage, one object more, and opens the grid again; SetHit
    // alone adds none.
    grid.AnimatedPiece();
    EXPECT_EQ(app.tree().size(), objects + 1);

    // The drag over word 1 is still selected, so it counts now without being repeated.
    EXPECT_EQ(grid.Getword(words), (Find{1, "MAÇÃ"}));
    grid.AnimatedPiece();
    EXPECT_EQ(grid.ShowWord(), (Find{3, "UVA"}));
    grid.AnimatedPiece();
    EXPECT_EQ(grid.ShowWord(), std::nullopt);
    EXPECT_TRUE(grid.CheckWordDisplay(words));

    grid.Destroy();
    EXPECT_THAT(app.stage().children(), IsEmpty());
}

TEST_F(Grids, TheColumnListHoldsFiveWordsAColumnAndDropsFoundOnes) {
    grid.Setwords(kWords, "easy");
    grid.SetTypeDisplay("COLUN");
    grid.SetLetterDisplay("", 30);
    drag(runOf(1).first, runOf(1).last());
    grid.Getword(kWords);

    EXPECT_FALSE(grid.CheckWordDisplay(kWords));
    EXPECT_FALSE(app.shows("CORAÇÃO"));
    // With CORAÇÃO found and dropped, UVA moves from seventh to sixth in the list and so heads the
    // second column.
    EXPECT_EQ(app.findText("UVA").value().anchor, (Vec2{330, 792}));
}

}  // namespace
}  // namespace words
