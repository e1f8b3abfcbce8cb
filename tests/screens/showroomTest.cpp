/*
 * Checks the shop, the garage, the bars that describe a car, and the choice of music. The tests
 * open a scene with a chosen save, tap as a player would, and compare what is drawn, played and
 * reported with what is saved. A car is a pair of model and version throughout, and taps that buy
 * or choose count only once the page has stopped sliding.
 */
#include "screens/gameGarageCars.hpp"
#include "screens/gameSelectMusic.hpp"
#include "screens/gameShopCars.hpp"
#include "screens/menuGame.hpp"

namespace screens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Shop, PricesGrowWithLevelAndVersion) {
    MenuGame game("gameShopCars");
    EXPECT_EQ(priceOf(game.game().catalogue, {1, 1}), 40'000);
    // Three versions up cost 21'000 more, which is 7000 for each.
    EXPECT_EQ(priceOf(game.game().catalogue, {1, 4}), 61'000);
    EXPECT_EQ(priceOf(game.game().catalogue, {35, 1}), 472'000);
}

TEST(Shop, SellsTheVersionOnShowForTheLastCoin) {
    // Exactly the price of model 2 in version 3: 40'000 + 2 * 7000. The purchase must succeed and
    // leave 0.
    MenuGame game("gameShopCars", R"({"money": 54000})");
    game.tapImage("bt_right.png");
    game.tapText("3");
    game.tapText("BUY");
    EXPECT_EQ(game.data().garage.size(), 2) << "bought during the slide";

    game.wait(700ms);
    // The car's picture buys just as BUY does. The first BUY, during the slide, left no sound
    // behind.
    game.tapImage(game.game().catalogue.picture({2, 3}));
    EXPECT_THAT(game.sounds(), ElementsAre("key", "key", "buyItem"));
    EXPECT_THAT(game.reports(), ElementsAre("gameShopCars Buy " + game.game().catalogue.cars[2].name + "/3"));
    EXPECT_TRUE(game.shows("Bought"));
    const auto saved = game.saved();
    EXPECT_EQ(saved["money"], 0);
    // Two parallel lists: the last entry of each together makes the new pair, model 2 in version
    // 3.
    EXPECT_EQ(saved["garage"]["car"], engine::Json({3, 3, 2}));
    EXPECT_EQ(saved["garage"]["version"], engine::Json({1, 2, 3}));
}

TEST(Shop, RefusesForTheFirstReasonThatHolds) {
    // The order of the checks matters: model 35 is also far too dear at 472'000, yet the level is
    // named first. Model 1 costs 40'000, one coin more than the player has.
    const struct {
        int model;
        int maxMapLevel;
        const char* message;
    } cases[] = {
        {35, 6, "you need to clear the level track 7\n your current level is 6"},
        {3, 7, "car has already been purchased."},
        {1, 7, "insufficient coins."},
    };
    for (const auto& [model, maxMapLevel, message] : cases) {
        MenuGame game("hostBlank", R"({"money": 39999})");
        game.data().pos.shop = (model - 1) * 640;
        game.data().maxMapLevel = maxMapLevel;
        game.goTo("gameShopCars");
        game.tapText("BUY");
        ASSERT_TRUE(game.alert()) << message;
        EXPECT_EQ(game.alert()->message, message);
        EXPECT_EQ(game.findText("BUY")->alpha, 0.5);
        EXPECT_THAT(game.sounds(), ElementsAre("buzz"));
        EXPECT_EQ(game.data().money, 39'999);
        EXPECT_EQ(game.data().garage.size(), 2);
    }
}

TEST(Shop, FollowingTheHandBuysTheSuggestedCarAndLeaves) {
    // An offset of 3200 is the page of model 6, two to the right of the suggested model 4.
    MenuGame game("hostBlank", R"({"garage": null, "car": null, "pos": {"shop": 3200}})");
    game.data().garage.init = {4, 2};
    game.goTo("gameShopCars");
    // Two pages to the left, the version, BUY, and the way back.
    for (int tap = 0; tap < 5; ++tap) game.tap(game.fingertip());
    EXPECT_EQ(game.scene(), "gameSelectMap");
    EXPECT_TRUE(game.data().garage.owns({4, 2}));
}

TEST(Garage, MarksOnlyThePairThatIsDriven) {
    MenuGame game("gameGarageCars");
    const auto& catalogue = game.game().catalogue;
    EXPECT_TRUE(game.shows("SELECTED"));
    game.tapImage("bt_right.png");
    // Twenty frames in, the page is still sliding: the version comes into view but the tap does
    // not select it.
    game.step(20);
    game.tapImage(catalogue.picture({3, 2}));
    EXPECT_THAT(game.reports(), IsEmpty()) << "chosen during the slide";
    EXPECT_TRUE(game.shows("2 / 2"));
    EXPECT_FALSE(game.shows("SELECTED"));

    game.wait(700ms);
    game.tapImage(catalogue.picture({3, 2}));
    EXPECT_TRUE(game.shows("SELECTED"));
    EXPECT_EQ(game.saved()["car"]["version"][2], 2);
    // The driven version is dimmed and the other one of the same model is not, so the mark goes by
    // the pair and not by the model alone.
    EXPECT_EQ(game.findImage(catalogue.picture({3, 2}))->alpha, 0.5);
    EXPECT_EQ(game.findImage(catalogue.picture({3, 1}))->alpha, 1);
}

TEST(StatBars, ShowTheCarInItsVersion) {
    // The second value is the width of a full bar in that scene. An acceleration of 0.25 out of
    // 0.5 would give 100 in the hub and 145 in the garage.
    for (const auto& [scene, full] : {std::pair{"gameSelectMap", 200}, {"gameGarageCars", 290}}) {
        MenuGame game(scene, R"({"car": {"version": [1, 1, 2]}, "pos": {"garage": 640}})");
        const core::CarModel& model = game.game().catalogue.cars[3];
        for (const auto& [label, share] : {std::pair{"SPEED", model.category[2] / 7},
                                           {"ACELL", model.acel[2] / 0.5},
                                           {"BRAKE", model.brake[2] / 0.5}}) {
            const double row = game.findText(label).value().anchor.y;
            // The bars have no name to search by, so each is found as the rectangle within 3 units
            // of its label's height.
            const auto bar = game.find([row](const drive::Shown& shown) {
                return shown.kind == "rect" && std::abs(shown.anchor.y - row) < 3;
            });
            EXPECT_NEAR(bar.value().bounds.width(), full * share, 1e-6) << scene << " " << label;
        }
    }
}

TEST(MusicChoice, PlaysAndKeepsThePieceTapped) {
    MenuGame game("gameGarageCars");
    // The cast inside current() throws if another scene is up, so a wrong scene ends the test
    // here.
    game.current<Garage>().openMusicChoice();
    game.tapText("5 - Neon Runner");
    EXPECT_THAT(game.events("music").back()["file"], testing::EndsWith("music_05_Neon-Runner_Looping.mp3"));
    // Saved by the tap itself, before confirm() closes the choice.
    EXPECT_EQ(game.saved()["musicPlayGameId"], 5);
    game.current<SelectMusic>().confirm();
    EXPECT_EQ(game.scene(), "gameGarageCars");
}

}  // namespace
}  // namespace screens
