#include <gmock/gmock.h>

#include "game/gameNotificationRules.hpp"
#include "game/version.hpp"
#include "support/testGame.hpp"
#include "support/testRuntime.hpp"

namespace game {
namespace {

using host::Profile;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kBlank = "hostBlank";
constexpr engine::Millis kConfigureDelay = 4000ms;

TEST(StartUp, EachProfileGetsItsOwnVersionLinkAndAnalytics) {
    const struct {
        Profile profile;
        const char* version;
        const char* link;
        bool onDevice;
    } cases[] = {{Profile::android, "1.2", "market:", true},
                 {Profile::ios, ".2", "itms-apps:", true},
                 {Profile::desktop, "", "https:", false},
                 {Profile::simulator, "", "https:", false}};
    for (const auto& [profile, version, link, onDevice] : cases) {
        SCOPED_TRACE(host::nameOf(profile));
        support::TestGame test({.profile = profile, .scene = kBlank});
        const Game& game = test.game();
        const auto& analytics = test.platform().standIns().webAnalytics.settings;
        EXPECT_EQ(game.data.version, version);
        EXPECT_TRUE(game.data.linkToRating.starts_with(link));
        EXPECT_EQ(game.debugMemory == nullptr, onDevice);
        EXPECT_EQ(analytics.productionPropertyId == game.settings.analyticsProperty, onDevice);
        EXPECT_THAT(game.data.gameExibitionBannerShow, testing::AnyOf(1, 2));
        EXPECT_EQ(test.documents.read("GameData.json"), test.record());
        EXPECT_TRUE(test.events("missing").empty());
    }
}

TEST(StartUp, CountsLaunchesInThreesUntilTheGameIsRated) {
    support::TestGame test({.scene = kBlank});
    for (const int count : {2, 3, 1, 2}) {
        test.restart();
        EXPECT_EQ(test.game().data.countRating, count);
    }
    test.game().data.ratedGame = true;
    test.game().data.linkToRating = "an older store";
    test.game().SaveGameData();
    test.restart();
    EXPECT_EQ(test.game().data.countRating, 2);
    EXPECT_EQ(test.documents.read("GameData.json"), test.record()) << "the store link is saved all the same";
}

TEST(StartUp, OnlyARealDowngradeStopsIt) {
    using enum VersionStep;
    const std::tuple<const char*, const char*, VersionStep> cases[] = {
        {"", "1.2", upgrade},     {"1.1", "1.2", upgrade}, {"1.9", "1.10", upgrade}, {"1.10", "1.9", upgrade},
        {"1.2", "1.2", same},     {"1.3", "", same},       {"1.2.3", "1.2", same},   {"1.3", "1.2", downgrade},
        {"2", "1.10", downgrade}, {".3", ".2", downgrade}};
    for (const auto& [stored, app, step] : cases) EXPECT_EQ(compareVersions(stored, app), step) << stored << " " << app;

    EXPECT_THAT([] { support::TestGame({.scene = kBlank, .save = R"({"version": "1.3"})"}); },
                ThrowsMessage<std::runtime_error>("Error incorret version\n Old version V1.3\n Current version V1.2"));
}

// The black shapes that lie wholly outside the content area.
std::vector<engine::Box> masksOn(drive::Controls& run) {
    std::vector<engine::Box> masks;
    for (const drive::Shown& shown : run.tree()) {
        const auto* shape = dynamic_cast<const engine::Shape*>(&*shown.object);
        if (shape && shape->color == engine::kBlack && !shown.bounds.overlaps(engine::kContentArea)) {
            masks.push_back(shown.bounds);
        }
    }
    return masks;
}

TEST(StartUp, MasksTheLetterboxBeforeItCanStopAndConfiguresTheScoreClientAfterFourSeconds) {
    // Each reaches 480 points beyond its edge; the top and bottom ones are centred across, the sides along.
    const engine::Box masks[] = {
        {-448, -480, 1088, 0}, {-448, 960, 1088, 1440}, {-480, -544, 0, 1504}, {640, -544, 1120, 1504}};
    support::TestRuntime stopped;
    stopped.online(false);
    stopped.documents.write("GameData.json", R"({"version": "1.3"})");
    EXPECT_THROW(Game(stopped.runtime(), {}), std::runtime_error);
    EXPECT_THAT(masksOn(stopped), testing::ElementsAreArray(masks)) << "a downgrade stops on a masked screen";

    support::TestGame started({.scene = kBlank});
    EXPECT_THAT(masksOn(started), testing::ElementsAreArray(masks));

    // The client goes on with the ids that it was made with until it is told the ones that the record holds then.
    online::LeaderboardNB& client = started.game().leaderboard;
    started.step();
    ASSERT_TRUE(client.UserWasCreated());
    started.game().data.scoreUserID = "424242";
    const struct {
        engine::Frames at;
        bool accepted;
    } renames[] = {{engine::framesFor(kConfigureDelay) - 1, true}, {engine::framesFor(kConfigureDelay), false}};
    for (const auto& [at, accepted] : renames) {
        started.step(at - started.frame());
        client.ResetServerStatus();
        client.UpdateScoreNickName("Ana");
        started.step();
        EXPECT_EQ(client.NickNameWasUpdated(), accepted) << "asked in frame " << at;
    }
}

TEST(StartUp, DamagedDataStopsItBeforeTheSaveIsTouched) {
    const support::TempFolder noData;
    support::TestRuntime test({.resources = noData.path()});
    test.documents.write("GameData.json", "precious");
    EXPECT_THAT([&] { Game(test.runtime(), {}); }, ThrowsMessage<std::runtime_error>(HasSubstr("data/json/car.json")));
    EXPECT_EQ(test.documents.read("GameData.json"), "precious");
}

TEST(StartUp, ADamagedScoreDatabaseCostsOnlyTheLeaderboards) {
    support::TestGame test({.scene = kBlank});
    test.restart([&](host::Desktop&) { test.documents.write("service.db", std::string(4096, 'x')); });
    EXPECT_THAT(test.console(), testing::Contains(HasSubstr("service.db")));
    test.step(10);
    EXPECT_EQ(test.scene(), kBlank);
}

TEST(Reminders, TwoArePendingAfterEveryStart) {
    support::TestGame test({.profile = Profile::ios, .scene = kBlank, .notification = true});
    Game& game = test.game();
    EXPECT_THAT(test.documents.read("GameData.json"), HasSubstr(R"("hasNotification":true)"));

    const auto& scheduled = test.platform().standIns().notifications.scheduled;
    test.platform().device().setDate(0);
    MakeNotification(*game.notifications, game.data);
    MakeNotification(*game.notifications, game.data);
    ASSERT_EQ(scheduled.size(), 2U);
    EXPECT_TRUE(scheduled[0].dueUtc.day == 2 && scheduled[1].dueUtc.day == 6 && scheduled[1].options.badge == 2);

    game.data.notificationIsActive = false;
    test.platform().device().setDate(1'000'000);
    MakeNotification(*game.notifications, game.data);
    EXPECT_EQ(scheduled[0].dueUtc.day, 2);

    test.platform().standIns().notifications.send({"remote", engine::CustomData{{"coins", "1"}}});
    test.platform().standIns().notifications.send({"local", engine::CustomData{{"coins", "50"}}});
    test.step();
    EXPECT_EQ(game.notifications->notificationParameters.at("coins"), "50");
}

TEST(Reminders, DelayCodesAndTheDesktop) {
    const std::pair<const char*, int> codes[] = {{"10M", 600}, {"1H", 3600}, {"5D", 432'000}, {"30", 0}, {"xD", 0}};
    for (const auto& [code, seconds] : codes) EXPECT_EQ(core::delayOfCode(code).count(), seconds) << code;

    support::TestRuntime desktop({.profile = Profile::desktop});
    core::Notifications(desktop.runtime()).PrepareLocalNotification();
    EXPECT_TRUE(desktop.platform().standIns().notifications.calls.empty());
    EXPECT_EQ(desktop.console().at(0), "Quer ganhar 50 moedas ?");
}

}  // namespace
}  // namespace game
