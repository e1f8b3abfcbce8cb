/*
 * Checks what the finish screen pays, saves, shows and sends after a won or lost race. No race is
 * driven: the tests set the counters and times that a race would leave in the game data, and
 * finishRace then marks the result and enters the scene.
 */
#include "screens/menuGame.hpp"

namespace screens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void finishRace(MenuGame& game, int circuit, bool won) {
    game.step(2);  // The service has to know the player first.
    game.data().finish.win = won;
    // Drops the events so far, so that what a test asks for later comes from the finish screen.
    game.events();
    game.goTo("gameFinish", circuit);
    game.finishEffect();
}

TEST(Finish, AWinPaysAtOnceAndShowsItWhenTheCoinsLand) {
    MenuGame game("hostBlank");
    auto& data = game.data();
    data.car.nearby = 7;
    data.car.passed = -1;
    data.car.fuel = 150.53;
    data.collet.heart = 3;
    finishRace(game, 3, true);

    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"YOU WIN", "350", "-120", "3.011", "2.000", "50.000"}));
    const auto saved = game.saved();
    // 350 - 120 + 3011 + 2000 makes 5241 on top of 50'000. The save has it at once, while the
    // screen still shows 50.000.
    EXPECT_EQ(saved["money"], 55'241);
    EXPECT_EQ(saved["lock"][3], false);
    EXPECT_EQ(saved["carScore"][2], 3);

    game.tapImage("btBack.png");
    game.wait(200ms);
    game.press("back");
    // The tap set off a departure of 500 ms, of which 200 have passed; the back key neither
    // restarts it nor adds a second button sound.
    EXPECT_EQ(game.framesToNextScene(), engine::framesFor(300ms));
    EXPECT_THAT(game.sounds(), ElementsAre("coin", "button"));
    EXPECT_TRUE(game.shows("55.241"));
    EXPECT_EQ(data.countWinInterstitial, 1);
}

TEST(Finish, ALossPaysSendsAndOpensNothing) {
    MenuGame game("hostBlank");
    game.data().car.nearby = 7;
    finishRace(game, 1, false);
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"YOU LOSE", "NO BÔNUS", "You Time 00:00:00"}));
    EXPECT_TRUE(game.reaches("gameSelectMap", 20'000ms));
    EXPECT_THAT(game.events("http"), IsEmpty());
    EXPECT_EQ(game.data().money, 50'000);
    EXPECT_TRUE(game.data().lock[2]);
}

TEST(Finish, SendsTheBestTimeThatWasReallyDriven) {
    const struct {
        core::Ticks record, lap;
        const char* listed;
    } cases[] = {{7425, 9000, "02.03.45"}, {10'000, 14'400, "04.00.00"}};
    for (const auto& [record, lap, listed] : cases) {
        MenuGame game("hostBlank");
        game.data().hiScore[core::kMaxCircuits] = record;
        game.data().score = lap;
        finishRace(game, core::kMaxCircuits, true);
        EXPECT_EQ(game.data().mapSelected, core::kMaxCircuits) << "the last circuit opens nothing";
        game.step(1, MenuGame::Requests::wait);  // The time has to arrive before the page is asked for.
        game.goTo("gameShowScore");
        game.wait(5000ms);
        EXPECT_TRUE(game.shows(listed)) << listed;
    }
}

TEST(Finish, TheSeventhRaceIsTheFirstToAskForAnAd) {
    MenuGame game("hostBlank");
    // One game runs through all seven races, because the count has to carry over from race to
    // race.
    for (int race = 1; race <= 7; ++race) {
        finishRace(game, 1, false);
        game.tap(engine::kCentre);
        EXPECT_EQ(game.data().gameExibitionBannerCounter, race == 7 ? 1 : 0) << race;
    }
    EXPECT_EQ(game.saved()["countWinInterstitial"], 6);
}

}  // namespace
}  // namespace screens
