/*
 * Covers the screens that depend on the score service: nickname entry, the leaderboard and the
 * wait for the sign-in. Answers come in two ways: from the service that the test platform
 * provides, which needs frames to pass, or straight into the leaderboard's scoreListener when a
 * test wants a certain body or a late reply. The parser of the score page is also tested alone,
 * with malformed entries.
 */
#include "screens/menuGame.hpp"
#include "screens/scorePage.hpp"

namespace screens {
namespace {

using engine::Json;

void submitNickname(MenuGame& game, std::string_view name) {
    game.step(2);
    game.text(name);
    game.submit();
    // Leaves time for the service to answer, or for the screen to go on without an answer.
    game.wait(5000ms);
}

TEST(Nickname, TakesThirteenPlainCharacters) {
    MenuGame game("gameNickName");
    // The é is dropped, the hyphen becomes a space, and twenty letters are cut to thirteen.
    const std::pair<const char*, const char*> edits[] = {
        {"Ana 7", "Ana 7"}, {"Ana 7é", "Ana 7"}, {"Ana-7", "Ana 7"}, {"abcdefghijklmnopqrst", "abcdefghijklm"}};
    for (const auto& [typed, kept] : edits) {
        game.text(typed);
        EXPECT_TRUE(game.shows(kept)) << typed;
    }
}

TEST(Nickname, ATakenNameIsRefusedAndAnotherCanBeTried) {
    MenuGame game("gameNickName");
    submitNickname(game, "Bea");
    // Another player, on the same service.
    game.restart([&](host::Desktop& /*platform*/) { game.documents.write("GameData.json", "{}"); });
    // The save was emptied but the service still knows the first Bea, so the name is refused and
    // not stored.
    submitNickname(game, "Bea");
    ASSERT_TRUE(game.alert());
    EXPECT_EQ(game.alert()->message, "This nickname already exists .");
    EXPECT_EQ(game.data().scoreUserName, "");

    game.answer(1);
    submitNickname(game, "Cleo");
    EXPECT_EQ(game.scene(), "gameTitle");
    EXPECT_EQ(game.saved()["scoreUserName"], "Cleo");
    EXPECT_EQ(game.saved()["gsiUserDisplayName"], "Cleo");
}

TEST(Nickname, IsKeptWithoutAnAnswerWhateverCameLateBefore) {
    MenuGame game("gameNickName");
    game.online(false);
    // A refusal that arrives before the name is submitted must not count against it. Offline no
    // other answer follows, so the name is kept and the display name stays Anonymous.
    game.game().leaderboard.scoreListener({.status = 200, .body = "Nick Name Exist"});
    submitNickname(game, "Bea");
    EXPECT_EQ(game.scene(), "gameSelectMap");
    EXPECT_EQ(game.data().scoreUserName, "Bea");
    EXPECT_EQ(game.data().gsiUserDisplayName, "Anonymous");
}

TEST(Nickname, AnonymousNeedsNoAnswer) {
    MenuGame game("gameNickName");
    game.submit();
    EXPECT_EQ(game.scene(), "gameSelectMap");
    EXPECT_EQ(game.saved()["scoreUserName"], "Anonymous");
}

TEST(ScorePage, KeepsOnlyWhatIsSafeToDraw) {
    // Each unusable field falls back to its default and leaves the rest of the entry standing. A
    // score written as "60" counts, while -1 and 1e30 do not; a car of 36, or a path in place of a
    // version, gives no car; a line break in a name becomes a space.
    const std::pair<const char*, ScorePageEntry> cases[] = {
        {R"({"Nick": "Ana", "score": 7425, "idCar": "35|4", "country": "BR"})", {"Ana", 7425, {{35, 4}}, "BR"}},
        {R"({"Nick": "ééééééééé", "score": "60", "idCar": "36|1", "country": ".."})", {"ééééééé", 60}},
        {R"({"Nick": "a\nb", "score": -1, "idCar": "1|../../x", "country": "BRA"})", {"a b"}},
        {R"({"Nick": 5, "score": 1e30, "idCar": "12", "country": null})", {}},
        {"7", {}},
    };
    for (const auto& [entry, expected] : cases) {
        EXPECT_THAT(parseScorePage(fmt::format("[{}]", entry)), testing::ElementsAre(expected)) << entry;
    }
    // A page that is no list, or is broken JSON, gives an empty result and does not throw.
    EXPECT_TRUE(parseScorePage(R"({"Nick": "Ana"})").empty());
    EXPECT_TRUE(parseScorePage("[{").empty());
    // 219'845 ticks are 216'000 for the hour, 3600 for the minute, 240 for four seconds, and 5.
    EXPECT_EQ(scoreTimeText(219'845), "01.01.04.05");
}

TEST(Leaderboard, ScrollsJustFarEnoughToShowTheLastPlace) {
    for (const int places : {9, 10, 25}) {
        MenuGame game("gameShowScore");
        Json page = Json::array();
        for (int place = 1; place <= places; ++place) page.push_back({{"Nick", fmt::format("P{}", place)}});
        game.step(5);
        // The page travels as text inside the JSON body, so it is dumped twice.
        game.game().leaderboard.scoreListener({.status = 200, .body = Json{{"scorePage", page.dump()}}.dump()});
        game.wait(5000ms);

        const auto podium = game.findText("P1").value().anchor;
        // Four flicks of 270 each, with time to come to rest. A short list has to stop with its
        // last place near y = 895 and not run past it, while the first place, on the podium, does
        // not move.
        for (int flick = 0; flick < 4; ++flick) {
            game.drag({320, 900}, {320, 630});
            game.wait(1500ms);
        }
        EXPECT_NEAR(game.findText(fmt::format("P{}", places)).value().anchor.y, 895, 8) << places;
        EXPECT_EQ(game.findText("P1")->anchor, podium);
    }
}

TEST(Leaderboard, SaysWhyItIsEmptyAndOnlyThenTakesTheBackButton) {
    for (const bool connected : {true, false}) {
        MenuGame game("gameShowScore");
        game.online(connected);
        // Tapped before an answer can have come, so it must be ignored; the message below proves
        // that the scene is still there.
        game.tapImage("btBack.png");
        game.wait(5000ms);
        EXPECT_TRUE(game.shows(connected ? "No data available"
                                         : "you are disconnected or have a problem with your internet, please check."));
        EXPECT_FALSE(game.findImage("spinner.png"));
        game.tapImage("btBack.png");
        EXPECT_EQ(game.scene(), "gameSelectMap");
    }
}

TEST(SignInWait, RegistersOnlyAPlayerWithoutAnIdentity) {
    MenuGame game({.profile = host::Profile::desktop, .scene = "gameGoogleSignIn"});
    EXPECT_EQ(game.framesToNextScene(), engine::framesFor(8000ms));

    game.data().gsiUserID = game.data().scoreUserID = "";
    game.goTo("gameGoogleSignIn");
    // Without an identity the wait is twice as long, and the player comes out of it with the test
    // identity's user ID and a score ID.
    EXPECT_EQ(game.framesToNextScene(), engine::framesFor(16'000ms));
    EXPECT_EQ(game.scene(), "gameTitle");
    EXPECT_EQ(game.data().gsiUserID, game.game().settings.signIn.testIdentity.userId);
    EXPECT_NE(game.data().scoreUserID, "");
}

}  // namespace
}  // namespace screens
