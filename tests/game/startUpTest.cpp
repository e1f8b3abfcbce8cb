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
        // Android and iOS have no debug memory and report to the production property; desktop and
        // simulator differ from them in both.
        EXPECT_EQ(game.debugMemory == nullptr, onDevice);
        EXPECT_EQ(analytics.productionPropertyId == game.settings.analyticsProperty, onDevice);
        EXPECT_THAT(game.data.gameExibitionBannerShow, testing::AnyOf(1, 2));
        // The file must match the record although the test asks for no save: the start writes it.
        EXPECT_EQ(test.documents.read("GameData.json"), test.record());
        EXPECT_TRUE(test.events("missing").empty());
    }
}

TEST(StartUp, CountsLaunchesInThreesUntilTheGameIsRated) {
    support::TestGame test({.scene = kBlank});
    // The first launch happened when the TestGame was built, so the first restart is the second
    // launch. After 3 the count goes back to 1, not to 0.
    for (const int count : {2, 3, 1, 2}) {
        test.restart();
        EXPECT_EQ(test.game().data.countRating, count);
    }
    // The loop ended at a count of 2, and a rated game must stay there. The explicit save matters,
    // because the restart reads the record back from the documents and would otherwise see an
    // unrated game.
    test.game().data.ratedGame = true;
    test.game().data.linkToRating = "an older store";
    test.game().SaveGameData();
    test.restart();
    EXPECT_EQ(test.game().data.countRating, 2);
    EXPECT_EQ(test.documents.read("GameData.json"), test.record()) << "the store link is saved all the same";
}

TEST(StartUp, OnlyARealDowngradeStopsIt) {
    using enum VersionStep;
    // Each case is the stored version, the app's version and the expected step. 1.9 and 1.10 give
    // an upgrade in either order, so neither direction stops the start. An empty stored version is
    // an upgrade, an empty app version counts as the same, and the third part of 1.2.3 makes no
    // difference against 1.2. The last pair has no first part, as in the iOS version.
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
        // The pointer form of the cast gives null for an object that is not a shape, and the
        // condition below relies on that.
        const auto* shape = dynamic_cast<const engine::Shape*>(&*shown.object);
        // A mask shares an edge with the content area, so touching must not count as overlapping,
        // or no mask would be found.
        if (shape && shape->color == engine::kBlack && !shown.bounds.overlaps(engine::kContentArea)) {
            masks.push_back(shown.bounds);
        }
    }
    return masks;
}

// The boxes run left, top, right, bottom. The first is 1088 + 448 = 1536 wide and 480 high, with
// its middle at 320; the side ones are 480 wide and 2048 high, with their middle at 480.
TEST(StartUp, MasksTheLetterboxBeforeItCanStopAndConfiguresTheScoreClientAfterFourSeconds) {
    // Each reaches 480 points beyond its edge; the top and bottom ones are centred across, the sides along.
    const engine::Box masks[] = {
        {-448, -480, 1088, 0}, {-448, 960, 1088, 1440}, {-480, -544, 0, 1504}, {640, -544, 1120, 1504}};
    // The runtime is separate from the Game, so its tree can still be read once the constructor
    // has thrown. The newer version has to be in the documents before the Game is built.
    support::TestRuntime stopped;
    stopped.online(false);
    stopped.documents.write("GameData.json", R"({"version": "1.3"})");
    EXPECT_THROW(Game(stopped.runtime(), {}), std::runtime_error);
    EXPECT_THAT(masksOn(stopped), testing::ElementsAreArray(masks)) << "a downgrade stops on a masked screen";

    support::TestGame started({.scene = kBlank});
    EXPECT_THAT(masksOn(started), testing::ElementsAreArray(masks));

    // A new player's client is made with no user id, and takes the one that the service creates for it as soon as
    // the reply comes. It is handed the record's ids only at 4000 ms, whatever the record holds before that. Here the
    // record is given an id that the service never made: a rename goes through under the created id up to the frame
    // before, and is refused from that frame on.
    online::LeaderboardNB& client = started.game().leaderboard;
    started.step();
    ASSERT_TRUE(client.UserWasCreated()) << "the service's reply came in the first frame";
    started.game().data.scoreUserID = "424242";
    const struct {
        engine::Frames at;
        const char* idInUse;
        bool accepted;
    } renames[] = {{engine::framesFor(kConfigureDelay) - 1, "the one the service created", true},
                   {engine::framesFor(kConfigureDelay), "the record's, which the service does not know", false}};
    for (const auto& [at, idInUse, accepted] : renames) {
        // Steps up to the wanted frame. In the second round the distance is 0, since the step that
        // brought the first reply has already moved the game on to that frame.
        started.step(at - started.frame());
        // Without this, the success of the first rename could pass for an answer to the second.
        client.ResetServerStatus();
        client.UpdateScoreNickName("Ana");
        started.step();
        EXPECT_EQ(client.NickNameWasUpdated(), accepted) << "asked in frame " << at << " under " << idInUse;
    }
}

TEST(StartUp, DamagedDataStopsItBeforeTheSaveIsTouched) {
    const support::TempFolder noData;
    support::TestRuntime test({.resources = noData.path()});
    // This is not valid JSON, so a start that read and rewrote the save before loading its data
    // would change it.
    test.documents.write("GameData.json", "precious");
    EXPECT_THAT([&] { Game(test.runtime(), {}); }, ThrowsMessage<std::runtime_error>(HasSubstr("data/json/car.json")));
    EXPECT_EQ(test.documents.read("GameData.json"), "precious");
}

TEST(StartUp, ADamagedScoreDatabaseCostsOnlyTheLeaderboards) {
    support::TestGame test({.scene = kBlank});
    // The damage goes in during the restart, so the second launch meets a database file that is
    // 4096 bytes of plain text. The console must name the file, and the game must still run its
    // frames.
    test.restart([&](host::Desktop&) { test.documents.write("service.db", std::string(4096, 'x')); });
    EXPECT_THAT(test.console(), testing::Contains(HasSubstr("service.db")));
    test.step(10);
    EXPECT_EQ(test.scene(), kBlank);
}

TEST(StartUp, NamesTwentyNineSoundsEachWithAChannelOfItsOwn) {
    const struct {
        const char* name;
        const char* file;
        double pitch;
        int channel;
    } sounds[] = {
        {"button", "button.mp3", 1, 2},
        {"buy", "buyItem.mp3", 1, 3},
        {"swap", "key.mp3", 1, 4},
        {"coin", "coin.mp3", 1, 5},
        {"buzz", "buzz.mp3", 1, 6},
        {"regressiva", "beep.mp3", 1, 7},
        {"go", "go.mp3", 1, 8},
        {"water", "water.mp3", 1, 9},
        {"fuel", "fuel.mp3", 1, 10},
        {"oil", "oil.mp3", 1, 11},
        {"empty", "empty.mp3", 1, 12},
        {"heart", "heart.mp3", 1, 13},
        {"crash", "engine/crash.mp3", 1, 14},
        {"carCrash", "engine/car_crash.mp3", 1, 15},
        {"motor_1", "engine/car_running.mp3", 1, 16},
        {"motor_2", "engine/car_running.mp3", 1.4, 17},
        {"motor_3", "engine/car_running.mp3", 1.6, 18},
        {"motor_4", "engine/car_running.mp3", 1.8, 19},
        {"motor_5", "engine/car_running.mp3", 2.2, 20},
        {"motor_6", "engine/car_running.mp3", 2.4, 21},
        {"motor_7", "engine/car_running.mp3", 2.4, 22},
        {"passed_1", "engine/car_pass.mp3", 1, 23},
        {"passed_2", "engine/car_pass.mp3", 1.6, 24},
        {"passed_3", "engine/car_pass.mp3", 1.8, 25},
        {"passed_4", "engine/car_pass.mp3", 2.2, 26},
        {"passed_5", "engine/car_pass.mp3", 2.6, 27},
        {"passed_6", "engine/car_pass.mp3", 2.8, 28},
        {"passed_7", "engine/car_pass.mp3", 3.2, 29},
        {"passed_8", "engine/car_pass.mp3", 3.3, 30},
    };
    support::TestGame test({.scene = kBlank});
    core::AudioManager& audio = test.game().audioManager;
    const host::Mixer& mixer = test.platform().audio();
    // Looks at the engine's full channel range, so a sound that started on a second channel would
    // show up too.
    const auto playing = [&] {
        std::vector<int> channels;
        for (int channel = engine::Audio::kFirstChannel; channel <= engine::Audio::kLastChannel; ++channel) {
            if (mixer.active(channel)) channels.push_back(channel);
        }
        return channels;
    };
    for (const auto& sound : sounds) {
        SCOPED_TRACE(sound.name);
        // Silences the sound of the round before, or its channel would be listed beside the new
        // one.
        audio.StopAll();
        audio.PlaySound(sound.name);
        EXPECT_THAT(playing(), testing::ElementsAre(sound.channel));
        EXPECT_EQ(mixer.channel(sound.channel).path, std::string("data/audio/sounds/") + sound.file);
        // The motor sounds share one file, as do the passing cars, so pitch and channel are what
        // tell them apart. motor_6 and motor_7 differ in channel alone.
        EXPECT_EQ(mixer.channel(sound.channel).playback.pitch, sound.pitch);
    }
    EXPECT_TRUE(test.events("missing").empty());

    // Playing a sound again starts it afresh, and the others play on.
    audio.StopAll();
    audio.PlaySound("coin");
    int coinFrames = 0;
    // Measures the coin's length in frames by stepping until channel 5 falls silent.
    for (; mixer.active(5); ++coinFrames) test.step();
    // The steps below need a length above 3: the first run must be longer than nothing, and a
    // restarted coin must outlast three frames.
    ASSERT_GT(coinFrames, 3);
    audio.PlaySound("empty", /*loop=*/true);
    audio.PlaySound("coin");
    // The coin is started again 2 frames before its end and then runs 3 more. That is one frame
    // past its first end, so channel 5 is still busy only if the second call began it afresh.
    // Channel 12 holds the loop, which must not be cut off.
    test.step(coinFrames - 2);
    audio.PlaySound("coin");
    test.step(3);
    EXPECT_THAT(playing(), testing::ElementsAre(5, 12));
}

TEST(Reminders, TwoArePendingAfterEveryStart) {
    support::TestGame test({.profile = Profile::ios, .scene = kBlank, .notification = true});
    Game& game = test.game();
    EXPECT_THAT(test.documents.read("GameData.json"), HasSubstr(R"("hasNotification":true)"));

    const auto& scheduled = test.platform().standIns().notifications.scheduled;
    test.platform().device().setDate(0);
    MakeNotification(*game.notifications, game.data);
    // The second call must replace the reminders of the first, not add to them: the list stays at
    // 2 entries. From a clock set to 0, on day 1, they fall due on days 2 and 6.
    MakeNotification(*game.notifications, game.data);
    ASSERT_EQ(scheduled.size(), 2U);
    EXPECT_TRUE(scheduled[0].dueUtc.day == 2 && scheduled[1].dueUtc.day == 6 && scheduled[1].options.badge == 2);

    // With notifications switched off, the call must leave the pending reminders alone. The clock
    // is moved first, so that reminders made anew would carry other due dates.
    game.data.notificationIsActive = false;
    test.platform().device().setDate(1'000'000);
    MakeNotification(*game.notifications, game.data);
    EXPECT_EQ(scheduled[0].dueUtc.day, 2);

    // Both arrive before the next step, the remote one first. After the step the parameters hold
    // the local one's 50 coins, not the remote one's 1.
    test.platform().standIns().notifications.send({"remote", engine::NotificationData{{"coins", 1.0}}});
    test.platform().standIns().notifications.send({"local", engine::NotificationData{{"coins", 50.0}}});
    test.step();
    EXPECT_EQ(game.notifications->notificationParameters.at("coins"), engine::NotificationData::mapped_type(50.0));
}

TEST(Reminders, DelayCodesAndTheDesktop) {
    // A code is a number and a unit: 5D is 5 * 86,400 = 432,000 seconds. A missing unit or a
    // missing number gives 0.
    const std::pair<const char*, int> codes[] = {{"10M", 600}, {"1H", 3600}, {"5D", 432'000}, {"30", 0}, {"xD", 0}};
    for (const auto& [code, seconds] : codes) EXPECT_EQ(core::delayOfCode(code).count(), seconds) << code;

    support::TestRuntime desktop({.profile = Profile::desktop});
    core::Notifications(desktop.runtime()).PrepareLocalNotification();
    // On the desktop the offer is printed to the console, and the notification service is not
    // called at all.
    EXPECT_TRUE(desktop.platform().standIns().notifications.calls.empty());
    const auto lines = desktop.console();
    EXPECT_EQ(lines.at(0), "Quer ganhar 50 moedas ?");
    EXPECT_THAT(lines, testing::Contains(testing::EndsWith("[coins] => 50"))) << "written as a whole number";

    support::TestRuntime phone;
    core::Notifications(phone.runtime()).PrepareLocalNotification();
    const auto& offer = phone.platform().standIns().notifications.scheduled;
    ASSERT_EQ(offer.size(), 1U);
    EXPECT_EQ(offer[0].options.custom, (engine::NotificationData{{"coins", 50.0}})) << "a number of coins, not a text";
}

}  // namespace
}  // namespace game
