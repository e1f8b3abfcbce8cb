/*
 * Plays the menu scenes of the game from a given JSON save and checks where they lead, what they
 * store and what they show. A test opens a MenuGame on a scene, acts on it by touch, key, dialog
 * answer, connection or passing time, and then reads back the scene, the saved values, the visible
 * objects and the recorded events. Time moves only as the test asks, so the waits and their order
 * are part of what is checked.
 */
#include "screens/menuGame.hpp"

namespace screens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Splash, GoesToTheFirstStepThatApplies) {
    // The rows show which step wins when several apply. With a rating due at countRating 2, an
    // unselected language still comes first, then a privacy policy not yet accepted, and only then
    // the rating. A save without languageSelected does not lead to the language page, and a rated
    // game goes to the title.
    const struct {
        const char* save;
        bool fromReminder;
        const char* scene;
    } cases[] = {
        {R"({"languageSelected": false, "countRating": 2})", true, "gameLanguageSelector"},
        {R"({"countRating": 2})", true, "gamePrivacityPolice"},
        {R"({"privacyPolicy": true, "countRating": 2})", true, "goToRating"},
        {R"({"privacyPolicy": true, "countRating": 3, "ratedGame": true})", false, "gameTitle"},
        {R"({"privacyPolicy": true})", true, "gameTitle"},
    };
    for (const auto& [save, fromReminder, scene] : cases) {
        MenuGame game({.save = save, .notification = fromReminder});
        // This call also moves the game on to the next scene, so it has to come before the scene
        // is read. The splash lasts three seconds wherever it leads.
        EXPECT_EQ(game.framesToNextScene(), engine::framesFor(3000ms));
        EXPECT_EQ(game.scene(), scene) << save;
        EXPECT_EQ(game.events("reminder").size(), 2);
    }
}

TEST(Splash, ComingBackLeavesNothingMoreOnTheStage) {
    MenuGame game("gameSplash", R"({"privacyPolicy": false})");
    const auto objects = game.tree().size();
    ASSERT_TRUE(game.reaches("gamePrivacityPolice"));
    game.press("back");
    ASSERT_EQ(game.scene(), "gameSplash");
    // The objects are counted only after the effect of changing scenes has finished, so that
    // nothing belonging to it is taken for a leftover.
    game.finishEffect();
    EXPECT_EQ(game.tree().size(), objects);
}

TEST(Language, IsChosenAsTheFingerComesDownAndPicksThePrivacyPage) {
    MenuGame game("gameLanguageSelector", R"({"languageSelected": false, "privacyPolicy": false})");
    // Only the beginning of a touch is sent and no release follows, so a choice made on release
    // would fail here.
    game.touch(engine::TouchPhase::began, game.findText("FRANÇAIS").value().bounds.centre());
    EXPECT_EQ(game.saved()["language"], "FR");
    ASSERT_TRUE(game.reaches("gamePrivacityPolice"));
    EXPECT_THAT(game.events("http").back()["url"], testing::EndsWith("/privacy/privacyPolice-FR.html"));
}

TEST(Privacy, AsksTheConnectionAnewAtEachStep) {
    const struct {
        // Whether there is a connection when the page is made, when its buttons appear and when
        // the player leaves. A state remembered from an earlier step would fail the rows where the
        // values differ.
        bool atCreate, atButtons, atLeave;
    } cases[] = {{true, true, true}, {false, false, false}, {false, true, true}, {true, true, false}};
    for (const auto& [atCreate, atButtons, atLeave] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", atCreate, atButtons, atLeave));
        MenuGame game("hostBlank", R"({"privacyPolicy": false})");
        game.online(atCreate);
        game.goTo("gamePrivacityPolice");
        game.wait(2100ms);
        EXPECT_EQ(game.shows("LOADING ..."), atCreate);
        EXPECT_FALSE(game.shows("I agree"));

        game.online(atButtons);
        // The buttons are still absent at 2100 ms and present at 2200 ms. The connection is
        // switched between the two, so they must follow the new state.
        game.wait(100ms);
        EXPECT_NE(game.findImage("btBack.png").has_value(), atButtons);
        game.online(atLeave);
        atButtons ? game.tapText("I agree") : game.tapImage("btBack.png");
        EXPECT_EQ(game.saved()["privacyPolicy"], atButtons);
        // With a connection at the last step the title follows, without one the game exits. In the
        // row true, true, false the consent is saved and the game still exits.
        EXPECT_NE(game.exited(), atLeave);
        EXPECT_EQ(game.scene() == "gameTitle", atLeave);
    }
}

TEST(Rating, ComesEveryThirdStartUntilTheGameIsRated) {
    MenuGame game({.save = kRegular});
    std::vector<int> prompted;
    for (int start = 1; start <= 12; ++start) {
        game.framesToNextScene();
        if (game.scene() == "goToRating") {
            prompted.push_back(start);
            // Cancelling or going back only puts the question off for three more starts, from 3 to
            // 6 and from 6 to 9. Rating at 9 ends it, so start 12 does not ask.
            if (start == 3) game.tapText("CANCEL");
            if (start == 6) game.press("back");
            if (start == 9) game.tapText("RATE");
        }
        EXPECT_EQ(game.scene(), "gameTitle");
        // The comparison gives 1 at start 9 and 0 at the others, so the page is opened exactly
        // once, and by RATE alone.
        EXPECT_EQ(game.events("openUrl").size(), start == 9);
        game.restart();
    }
    EXPECT_THAT(prompted, ElementsAre(3, 6, 9));
}

TEST(Rating, LightsTheStarsUpToTheOneTapped) {
    MenuGame game("goToRating", R"({"language": "IT"})");
    EXPECT_TRUE(game.shows("VOTA IL NOSTRO GIOCO"));
    game.tap({548, 425});
    // The second tap replaces the first choice instead of adding to it, which leaves two stars lit
    // and three at half alpha.
    game.tap({209, 390});
    std::vector<double> alphas;
    for (const drive::Shown& shown : game.tree()) {
        if (shown.image == "data/graphic/rating/star.png") alphas.push_back(shown.alpha);
    }
    EXPECT_THAT(alphas, ElementsAre(1, 1, 0.5, 0.5, 0.5));
}

TEST(Title, AsksForTrackingOnIosOnly) {
    for (const auto profile : {host::Profile::ios, host::Profile::android}) {
        MenuGame game({.profile = profile, .scene = "gameTitle", .save = kRegular});
        game.wait(20'000ms);
        EXPECT_EQ(game.platform().standIns().tracking.calls.size(), profile == host::Profile::ios ? 10 : 0);
        game.press("escape");
        EXPECT_TRUE(game.exited());
    }
}

TEST(Setup, SavesEachChangeAtOnceAndGoesBackToItsCaller) {
    MenuGame game("gameSelectMap");
    game.tapImage("bt_setup.png");
    // A box starts a fifth of its label's width past the label's end, and then 50 points for MUSIC, 30 for SOUND.
    for (const auto& [name, offset] : {std::pair{"MUSIC", 50}, {"SOUND", 30}}) {
        const engine::Box label = game.findText(name).value().bounds;
        // Both boxes use the same image, so the one wanted is found by its height, level with the
        // middle of the label.
        const auto box = game.find([&](const drive::Shown& shown) {
            return shown.image == "data/graphic/gui/boxClip.png" && shown.anchor.y == label.centre().y;
        });
        EXPECT_DOUBLE_EQ(box.value().bounds.left, label.right + label.width() * 0.2 + offset) << name;
    }
    game.tapText("2");
    EXPECT_EQ(game.saved()["control"], 2);

    game.tapImage("boxClip.png");
    game.step();
    EXPECT_EQ(game.saved()["sound"], 0);
    // Switching the sound off silences channel 2 and must leave channel 1 at full volume.
    EXPECT_EQ(game.runtime().audio.volume(2), 0);
    EXPECT_EQ(game.runtime().audio.volume(1), 1);

    const engine::Vec2 optOut = game.findText("Cancel notification").value().anchor - engine::Vec2{64, 0};
    // Answer 2 declines and keeps the notifications on, answer 1 confirms and turns them off. The
    // declining answer goes first, while there is still something to keep.
    for (const int answer : {2, 1}) {
        game.tap(optOut);
        game.answer(answer);
        EXPECT_EQ(game.saved()["notificationIsActive"], answer == 2);
    }
    // The notifications are off by now, and turning them on again takes the tap alone, with no
    // question to answer.
    game.tap(optOut);
    EXPECT_EQ(game.saved()["notificationIsActive"], true);

    game.tapImage("btBack.png");
    EXPECT_EQ(game.scene(), "gameSelectMap");
}

TEST(Setup, AFlagOnceShownChangesTheLanguageOnOkOnly) {
    MenuGame game("gameSetup");
    EXPECT_FALSE(game.findImage("FR.png"));
    // The flags start hidden and cannot be found, so every child of the scene is made visible
    // before one is tapped.
    for (const auto& object : game.runtime().scenes.current()->view().children()) object->visible = true;
    for (const int answer : {1, 2}) {
        game.tapImage("FR.png");
        game.answer(answer);
        EXPECT_EQ(game.saved()["language"], answer == 2 ? "FR" : "US");
        EXPECT_EQ(game.findImage("FR.png").value().alpha, answer == 2 ? 1 : 0.5);
    }
}

TEST(Screens, AnswerTheKeysThatGoBack) {
    const struct {
        const char* scene;
        const char* backLeadsTo;
        bool escapeToo;
    } cases[] = {
        {"gameSelectMap", "gameTitle", true},       {"gameShopCars", "gameSelectMap", true},
        {"gameGarageCars", "gameSelectMap", true},  {"gameShowScore", "gameSelectMap", true},
        {"gameFinish", "gameSelectMap", true},      {"gameSetup", "gameTitle", true},
        {"gamePrivacityPolice", "gameTitle", true}, {"gameNickName", "gameSelectMap", false},
        {"gameUpLevel", "gamePlay", false},         {"gameSelectMusic", "gameGarageCars", false},
        {"goToRating", "gameTitle", false},         {"gameLanguageSelector", "gameLanguageSelector", false},
    };
    // One game serves all the rows, so each pass goes to its scene explicitly, whatever scene the
    // pass before ended on.
    MenuGame game("hostBlank");
    for (const auto& [scene, backLeadsTo, escapeToo] : cases) {
        for (const std::string key : {"back", "escape"}) {
            game.goTo(scene);
            game.press(key);
            game.wait(1600ms);
            // The back key must work in every row, while escape must leave the scene unchanged
            // where escapeToo is false.
            EXPECT_EQ(game.scene(), key == "back" || escapeToo ? backLeadsTo : scene) << scene << " " << key;
            EXPECT_FALSE(game.findImage("spinner.png")) << scene;
        }
    }
}

TEST(Screens, EachOpensOnANewSaveWithNothingMissing) {
    for (const char* scene :
         {"gameSplash", "gameShowNotification", "gameLanguageSelector", "gamePrivacityPolice", "goToRating",
          "gameGoogleSignIn", "gameTitle", "gameSetup", "gameNickName", "gameSelectMap", "gameShopCars",
          "gameGarageCars", "gameSelectMusic", "gameUpLevel", "gameFinish", "gameShowScore"}) {
        MenuGame game({.scene = scene});
        // Six seconds outlast the splash's three, so that opening is followed into the next scene
        // too.
        game.wait(6000ms);
        // A scene that drew nothing would have nothing missing either, so at least one image is
        // required.
        EXPECT_THAT(game.tree(), testing::Contains(testing::Field(&drive::Shown::kind, "image"))) << scene;
        EXPECT_THAT(game.events("missing"), IsEmpty()) << scene;
    }
}

}  // namespace
}  // namespace screens
