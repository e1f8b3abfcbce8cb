/*
 * Plays a new player's whole path: consent, nickname, the first car, races until one is won, then
 * the hub and the leaderboard, and those two again after a restart. Each helper starts on the
 * scene where the one before it left the game, so their order is fixed. Money, time and car are
 * noted after the win and compared with the screens both times.
 */
#include "core/functions/texts.hpp"
#include "engine/utf8.hpp"
#include "pilot/pilot.hpp"
#include "screens/gameFinish.hpp"
#include "screens/menuGame.hpp"
#include "screens/scorePage.hpp"

namespace screens {
namespace {

void consentAndPickAName(MenuGame& game) {
    ASSERT_TRUE(game.stepUntil([&] { return game.shows("I agree"); }));
    game.tapText("I agree");
    ASSERT_TRUE(game.reaches("gameNickName"));
    game.text("Ana");
    game.submit();
    ASSERT_TRUE(game.reaches("gameSelectMap"));
}

// The hand leads through the shop and the garage, and goes away when there is a car to drive.
void followTheHand(MenuGame& game) {
    Texts visited;
    // The limit of twenty taps ends the loop if the hand never goes away; the list of scenes then
    // tells how far it led.
    for (int tap = 0; tap < 20 && game.findImage("indicador.png"); ++tap) {
        game.tap(game.fingertip());
        // Taps that stay on one scene make a single entry.
        if (visited.empty() || visited.back() != game.scene()) visited.push_back(game.scene());
    }
    ASSERT_THAT(visited, testing::ElementsAre("gameShopCars", "gameSelectMap", "gameGarageCars", "gameSelectMap"));
}

void raceUntilWon(MenuGame& game) {
    for (int race = 0; race < 5; ++race) {
        game.tapText("PLAY");
        ASSERT_TRUE(pilot::Pilot(game).driveToEnd());
        ASSERT_TRUE(game.reaches("gameFinish"));
        // Returns with the finish screen still up, since the caller reads the bonus there. After a
        // loss the tap leads back to the hub for another try.
        if (game.shows("YOU WIN")) return;
        game.tap(engine::kCentre);
    }
    FAIL() << "the first circuit is too hard for the suggested car";
}

struct Progress {
    int money;
    core::Ticks time;
    core::CarRef car;
};

// From the hub on the first circuit, and back there.
void expectOnScreen(MenuGame& game, const Progress& progress) {
    const core::Catalogue& catalogue = game.game().catalogue;
    ASSERT_TRUE(game.reaches("gameSelectMap"));
    EXPECT_THAT(game.texts(), testing::IsSupersetOf(Texts{"Ana", core::StringFormatNumber(progress.money),
                                                          core::raceTimeText(progress.time)}));
    EXPECT_TRUE(game.findImage(catalogue.picture(progress.car)));

    game.turnRight();
    EXPECT_TRUE(game.shows(engine::utf8::upper(catalogue.circuits[2].track)));
    EXPECT_TRUE(game.shows("PLAY"));
    game.turnRight();
    EXPECT_TRUE(game.shows("LOCKED"));
    // Circuit 2 was opened by the win and circuit 3 is still locked. Both turns are undone here,
    // because the time expected under SCORE is that of the first circuit.
    game.turnLeft();
    game.turnLeft();

    game.tapText("SCORE");
    game.wait(5000ms);
    EXPECT_THAT(game.texts(), testing::IsSupersetOf(Texts{"Ana", scoreTimeText(progress.time)}));
    EXPECT_TRUE(game.findImage(catalogue.picture(progress.car)));
    game.tapImage("btBack.png");
}

TEST(FirstRun, FromConsentToTheLeaderboardAndAfterARestart) {
    MenuGame game({.seed = 1});
    // A failed assertion leaves just the helper it stands in; this wrapper makes it end the test
    // too.
    ASSERT_NO_FATAL_FAILURE(consentAndPickAName(game));
    ASSERT_NO_FATAL_FAILURE(followTheHand(game));
    const core::CarRef car = game.data().garage.init;
    ASSERT_NO_FATAL_FAILURE(raceUntilWon(game));

    int bonus = 0;
    for (const BonusRow& row : bonusFor(game.data())) bonus += row.coins;
    const Progress progress{game.data().money, game.data().score, car};
    EXPECT_GT(bonus, 0);
    // The bonus is already in the money, but the screen still shows the sum before it.
    EXPECT_TRUE(game.shows(core::StringFormatNumber(progress.money - bonus)));
    game.tap(engine::kCentre);
    expectOnScreen(game, progress);
    EXPECT_THAT(game.events("missing"), testing::IsEmpty());

    game.restart();
    ASSERT_TRUE(game.reaches("gameTitle"));
    game.tapText("PLAY");
    expectOnScreen(game, progress);
}

}  // namespace
}  // namespace screens
