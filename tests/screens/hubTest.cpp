/*
 * Checks the hub, where the player picks a circuit and goes on to the race, shop, garage or
 * scores. Each test lays a small change over the regular save, opens gameSelectMap, and reads the
 * buttons, pictures and sounds that result. Turning a page takes time, and several tests depend on
 * whether the page has come to rest.
 */
#include "game/menuScreen.hpp"
#include "screens/menuGame.hpp"

namespace screens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Hub, OffersOnlyWhatThePlayerCanUse) {
    // An empty nickname takes away the scores, the setup button and the helmet, but not PLAY. With
    // no car selected or no garage, PLAY and SCORE both go, and the hand points to the screen that
    // helps. A null in the change removes the member from the regular save.
    const struct {
        const char* save;
        bool play, score, helmet;
        const char* handOn;
    } cases[] = {
        {"{}", true, true, true, nullptr},
        {R"({"scoreUserName": ""})", true, false, false, nullptr},
        {R"({"car": {"selected": 0}})", false, false, true, "GARAGE"},
        {R"({"garage": null})", false, false, true, "SHOP"},
    };
    for (const auto& [save, play, score, helmet, handOn] : cases) {
        SCOPED_TRACE(save);
        MenuGame game("gameSelectMap", save);
        EXPECT_EQ(game.shows("PLAY"), play);
        EXPECT_EQ(game.shows("SCORE"), score);
        EXPECT_EQ(game.findImage("bt_setup.png").has_value(), score);
        EXPECT_EQ(game.findImage("helmet.png").has_value(), helmet);
        ASSERT_EQ(game.findImage("indicador.png").has_value(), handOn != nullptr);
        if (!handOn) continue;
        game.tap(game.fingertip());
        EXPECT_TRUE(game.shows(handOn));
        EXPECT_NE(game.scene(), "gameSelectMap");
    }
}

TEST(Hub, PlayWaitsForRestAndRefusesALockedCircuit) {
    MenuGame game("gameSelectMap");
    game.tapImage("bt_right.png");
    // Five frames into the slide the tap on LOCKED has no effect: the one sound is that of the
    // arrow, and nothing is reported.
    game.step(5);
    game.tapText("LOCKED");
    EXPECT_THAT(game.sounds(), ElementsAre("key"));
    EXPECT_THAT(game.reports(), IsEmpty());

    game.wait(700ms);
    game.tapText("LOCKED");
    EXPECT_THAT(game.sounds(), ElementsAre("buzz"));
    EXPECT_THAT(game.reports(), ElementsAre("gameSelectMap Play Clicked"));
    EXPECT_EQ(game.scene(), "gameSelectMap");
    EXPECT_EQ(game.data().mapSelected, 2);
}

TEST(Hub, ShowsThePagesHeartsAndLock) {
    MenuGame game("gameSelectMap", R"({"lock": [false, true], "heart": [5, 2]})");
    // Gives the alpha of each shown copy of the picture, so one list checks their number and their
    // state. Five hearts light the three there are; two leave the third at 0.8.
    const auto alphasOf = [&](std::string_view picture) {
        std::vector<double> alphas;
        for (const drive::Shown& shown : game.tree()) {
            if (shown.image == game::guiPicture(picture)) alphas.push_back(shown.alpha);
        }
        return alphas;
    };
    EXPECT_THAT(alphasOf("heart"), ElementsAre(1, 1, 1));
    EXPECT_THAT(alphasOf("bt_blue"), ElementsAre(1, 1, 1));
    game.turnRight();
    EXPECT_THAT(alphasOf("heart"), ElementsAre(1, 1, 0.8));
    EXPECT_THAT(alphasOf("bt_blue"), ElementsAre(1, 1, 0.5));
}

TEST(Hub, TheArrowTowardsTheNewestCircuitBlinks) {
    MenuGame game("gameSelectMap", R"({"lock": [false, false]})");
    // An arrow that is not on the screen counts as not blinking.
    const auto blinks = [&](const char* arrow) {
        const auto shown = game.findImage(arrow);
        return shown && shown->alpha < 1;
    };
    game.wait(250ms);  // With the scene's fade, to the frame on which the arrow is faintest.
    EXPECT_TRUE(blinks("bt_right.png"));
    // Two circuits are open, so 2 is the newest: there neither arrow blinks, and one page further
    // the left one does.
    game.turnRight();
    EXPECT_EQ(game.data().mapSelected, 2);
    EXPECT_FALSE(blinks("bt_right.png") || blinks("bt_left.png"));
    game.turnRight();
    EXPECT_TRUE(blinks("bt_left.png"));
    EXPECT_FALSE(blinks("bt_right.png"));
}

TEST(Hub, TheTutorialLeadsToTheNewestCircuitAndEndsThere) {
    MenuGame game("gameSelectMap", R"({"lock": [false, false], "instruction": {"active": true}})");
    EXPECT_TRUE(game.handIsOn("bt_right.png"));
    // Showing the hand is not enough to end the tutorial; it ends on the page of the newest
    // circuit.
    EXPECT_TRUE(game.data().instruction.active);
    game.turnRight();
    EXPECT_FALSE(game.data().instruction.active);
}

TEST(Hub, ANewLevelIsAnnouncedOnce) {
    MenuGame game("gameSelectMap");
    constexpr int kFirstOfLevelTwo = 21;
    game.data().lock[kFirstOfLevelTwo] = false;
    // Page 21 lies at 20 * 640 = 12'800. Lock and offset are set before the scene is entered
    // again, so that it opens on that page.
    game.data().pos.map = (kFirstOfLevelTwo - 1) * 640;
    game.goTo("gameSelectMap");
    game.tapText("PLAY");
    ASSERT_EQ(game.scene(), "gameUpLevel");
    // The level is in the save once announced, which is why PLAY goes straight to the race further
    // down.
    EXPECT_EQ(game.saved()["lastMapLevel"], 2);

    // A second tap does not put the race off.
    game.tap(engine::kCentre);
    game.wait(500ms);
    game.tap(engine::kCentre);
    // 1500 ms pass in all from the first tap; had the second one started the wait again, 1500
    // rather than 1000 would be left here.
    EXPECT_EQ(game.framesToNextScene(), engine::framesFor(1000ms));
    EXPECT_EQ(game.scene(), "gamePlay");

    game.goTo("gameSelectMap");
    game.tapText("PLAY");
    EXPECT_EQ(game.scene(), "gamePlay");
    EXPECT_EQ(game.data().mapSelected, kFirstOfLevelTwo);
}

}  // namespace
}  // namespace screens
