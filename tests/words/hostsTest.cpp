/*
 * Plays each word-search scene to its end through the screen alone, for five seeds per scene. The
 * board is rebuilt from the texts on show, the words are looked up on it as a player would, and
 * each is dragged from letter to letter. Only the list of words to look for is taken from the
 * scene itself.
 */
#include <map>

#include "hosts/wordHosts.hpp"
#include "support/testGame.hpp"
#include "words/wordsTest.hpp"

namespace words {
namespace {

/// The board as a player sees it: every text of one character below the title.
struct SeenBoard {
    explicit SeenBoard(support::TestGame& game) {
        // Keys of y and then x put the letters in reading order, the order in which the cells are
        // filled below.
        std::map<std::pair<double, double>, std::string> byRow;
        for (const drive::Shown& shown : game.tree()) {
            if (shown.text && lengthOf(*shown.text) == 1 && shown.anchor.y > 100) {
                byRow[{shown.anchor.y, shown.anchor.x}] = *shown.text;
            }
        }
        // The board is taken to be square: 100 letters give a side of 10.
        const int side = static_cast<int>(std::sqrt(byRow.size()));
        letters = LetterGrid(side, side);
        auto next = byRow.begin();
        for (const Cell cell : letters.cells()) {
            const auto& [place, letter] = *next++;
            letters[cell] = letter;
            points.append({place.second, place.first});
        }
    }

    engine::Vec2 pointOf(Cell cell) const { return points[letters.idOf(cell)]; }

    LetterGrid letters;
    core::Numbered<engine::Vec2> points;
};

class WordHosts : public testing::TestWithParam<const char*> {};

TEST_P(WordHosts, ArePlayedToTheEndByDrags) {
    support::TestGame game({.scene = "hostBlank"});
    game.game().data.language = "BR";
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        game.platform().device().setDate(seed);
        game.goTo(GetParam());
        const SeenBoard board(game);

        bool backwards = false;
        // The cast is to a reference, so a scene of another kind throws instead of giving a null
        // pointer.
        for (const std::string& word : dynamic_cast<hosts::WordHost&>(*game.runtime().scenes.current()).wordList()) {
            ASSERT_FALSE(game.shows("WELL DONE!"));
            const auto run = lookFor(board.letters, engine::utf8::upper(word));
            ASSERT_TRUE(run) << word;
            // Every second word is dragged from its last letter to its first, so both ways are
            // covered in one game.
            backwards = !backwards;
            game.drag(board.pointOf(backwards ? run->last() : run->first),
                      board.pointOf(backwards ? run->first : run->last()));
            // The find gets time to finish before the next drag starts.
            game.step(15);
        }
        EXPECT_TRUE(game.shows("WELL DONE!"));
    }
    EXPECT_THAT(game.events("missing"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Boards, WordHosts, testing::Values("hostPuzzle", "hostGrid", "hostFirstGrid"),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace words
