/*
 * Checks small retired helpers: a lap calculation, an id generator, a draw without repeats, and
 * the scene jumps at start-up. The two generators take their randomness from an engine::Random,
 * which the tests seed to get repeatable draws. The last test registers blank scenes under the
 * names the jumps ask for.
 */
#include <gmock/gmock.h>

#include "retired/gameConfig_bk.hpp"
#include "retired/helpers/calculos.hpp"
#include "retired/helpers/fileExist.hpp"
#include "retired/helpers/mnb.hpp"
#include "retired/helpers/moduleGUID.hpp"
#include "retired/helpers/moduleManagerString.hpp"
#include "support/testRuntime.hpp"

namespace retired {
namespace {

TEST(Calculos, HalvesRoundUpAtBothSteps) {
    support::TestRuntime test;
    engine::Console& console = test.runtime().console;
    EXPECT_EQ(CalcMaxCarLaps(console, 1000), 30);
    EXPECT_THAT(test.console(), testing::Contains("max 30 car passed in 3 turns "));
    EXPECT_EQ(CalcMaxCarLaps(console, 2999, 1, 50), 10);
    EXPECT_EQ(CalcMaxCarLaps(console, 99), 0);
}

TEST(Guid, NoIdComesTwiceAndTwentyRepeatsEndIt) {
    engine::Random random(0);
    GuidGenerator generator(random, 7);
    std::set<std::string> ids;
    // After each rewind, every id so far is drawn again before a new one comes.
    for (int count = 0; count < 20; ++count, random.seed(7)) ids.insert(generator.generate().value());
    EXPECT_EQ(ids.size(), 20);
    EXPECT_THAT(ids, testing::Each(testing::MatchesRegex("[A-F1-9]{8}(-[A-F1-9]{4}){3}-[A-F1-9]{12}")));

    // The last rewind leaves 20 known ids ahead, one more repeat than before, and that ends it. A
    // new seed does not bring it back.
    EXPECT_FALSE(generator.generate());
    random.seed(8);
    EXPECT_FALSE(generator.generate());
}

TEST(ManagerString, EveryItemIsDrawnOnceBeforeAnyComesAgain) {
    engine::Random random(1);
    ManagerString manager(random);
    EXPECT_THROW(manager.sortString(), std::logic_error);

    manager.createString("000000");
    std::set<int> drawn;
    for (int draw = 0; draw < 6; ++draw) drawn.insert(manager.sortString().position);
    EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3, 4, 5, 6));
    // A seventh draw starts a new round, so only the item just drawn is marked.
    EXPECT_THAT(manager.sortString().flags, testing::MatchesRegex("0*10*"));

    // A short string is filled up with zeros to six, an empty one keeps the current marks, and a
    // long one is cut.
    EXPECT_EQ(manager.checkString("1011"), "101100");
    EXPECT_EQ(manager.checkString(""), "101100");
    EXPECT_EQ(manager.checkString("11110100"), "111101");
    // In 111101 only the fifth item is still unmarked, so the draw has no other choice.
    EXPECT_EQ(manager.sortString().position, 5);
}

TEST(RetiredJumps, TheStartUpLeadsToTheSplashAndTheShortCutToTheTitle) {
    struct Blank : engine::Scene {
        explicit Blank(engine::Runtime& runtime) : Scene(runtime) {}
        void create() override {}
    };
    support::TestRuntime test;
    for (const char* name : {"gameSplash", "gameTitle"}) {
        test.runtime().scenes.add(name, [&test] { return std::make_unique<Blank>(test.runtime()); });
    }
    Game game(test.runtime(), {});
    game.start();
    EXPECT_EQ(test.scene(), "gameSplash");
    EXPECT_TRUE(retired::fileExists(test.runtime().files, "GameData.json", engine::Folder::documents));
    goToTitle(test.runtime());
    EXPECT_EQ(test.scene(), "gameTitle");
}

}  // namespace
}  // namespace retired
