/*
 * Plays whole races in the running game and checks what the player would see, hear and have saved.
 * The pilot or plain key presses supply the input, and the tests then read the race's state, the
 * shown pictures and the logged events. state works only while a race is on screen, so results
 * after the finish are read from data. The loading of a venue's files is tested apart from the
 * game, on temporary folders.
 */
#include <gmock/gmock.h>

#include "race/raceGame.hpp"
#include "race/venue.hpp"

namespace race {
namespace {

using engine::KeyPhase;
using testing::Contains;
using testing::HasSubstr;

class GamePlayTest : public testing::Test, protected RaceGame {
protected:
    const Race& state() const { return *pilot.state(); }
    void waitForGo() {
        // The race is paused during the count down too, so the end of the pause is the GO.
        stepUntil([this] { return !state().pause; });
    }

    std::vector<std::string> sounds() {
        std::vector<std::string> files;
        for (const host::Event& event : events("sound")) {
            // Without a slash rfind gives npos, and npos + 1 is 0, which keeps the whole name.
            files.push_back(event["file"].substr(event["file"].rfind('/') + 1));
        }
        return files;
    }
};

TEST_F(GamePlayTest, NothingMovesOrPausesUntilTheCountDownEnds) {
    key("up", KeyPhase::down);
    key("left", KeyPhase::down);
    wait(1000ms);
    for (const char* count : {"3", "2", "1"}) {
        wait(1000ms);
        EXPECT_EQ(find([](const drive::Shown& shown) { return shown.anchor == Vec2{320, 400}; })->text, count);
    }
    tapImage("pause.png");
    step(59);
    EXPECT_FALSE(findImage("play.png"));
    EXPECT_EQ(state().player.speed, 0);
    EXPECT_EQ(state().player.x, 0);
    EXPECT_GT(state().player.gearbox.rpm, 40) << "the throttle revs the engine all the same";

    step();
    EXPECT_TRUE(shows("GO"));
    EXPECT_TRUE(shows("00:00:01"));
    step(5);
    EXPECT_GT(state().player.speed, 0);
    EXPECT_LT(state().player.x, 0);
}

TEST_F(GamePlayTest, APilotWinsAndTheResultIsSaved) {
    ASSERT_TRUE(pilot.driveToEnd());
    EXPECT_EQ(scene(), "gameFinish");
    EXPECT_TRUE(data.finish.win);
    // GO falls on frame 300 and the clock starts at 1, so the score is the frame number less 299.
    EXPECT_EQ(data.score, frame() - 299) << "every frame from GO on";
    // Each near miss pays one coin on top of the starting 50,000.
    EXPECT_EQ(data.money, 50'000 + data.car.nearby);
    EXPECT_GT(data.car.passed, 0);
    EXPECT_GT(data.car.fuel, 0);
    EXPECT_THAT(sounds(), testing::IsSupersetOf({"beep.mp3", "go.mp3", "fuel.mp3", "heart.mp3", "car_pass.mp3"}));
    const host::Event finish = events("analytics").back();
    EXPECT_EQ(finish["category"] + finish["action"] + finish["label"], "gamePlayFinishtrue");
    EXPECT_THAT(events("missing"), testing::IsEmpty());

    // Kept from before the restart, to compare with what was saved.
    const core::Ticks time = data.score;
    const int hearts = data.collet.heart;
    restart();
    EXPECT_EQ(game().data.hiScore[1], time);
    EXPECT_EQ(game().data.heart[1], hearts);
    EXPECT_EQ(game().data.car.selected, 0);
}

TEST_F(GamePlayTest, ScrapingAlongTheVergeLosesOnFuel) {
    data.score = 1234;
    const core::Ticks hiScore = data.hiScore[1];
    goTo("gamePlay", 1);
    key("up", KeyPhase::down);
    key("left", KeyPhase::down);
    ASSERT_TRUE(stepUntil([this] { return scene() == "gameFinish"; }, 600'000ms));
    EXPECT_FALSE(data.finish.win);
    EXPECT_EQ(data.score, 0) << "not the time of an earlier race";
    EXPECT_EQ(data.hiScore[1], hiScore);
    EXPECT_THAT(sounds(), testing::IsSupersetOf({"crash.mp3", "empty.mp3"}));
    const std::vector<host::Event> buzzes = events("vibrate");
    // Checked first, as the loop below would pass on an empty list.
    EXPECT_THAT(buzzes, testing::Not(testing::IsEmpty()));
    for (const host::Event& buzz : buzzes) EXPECT_EQ(buzz["type"], "impact");
}

TEST_F(GamePlayTest, StandingSparesTheFuelAndASlowLapIsTimedButSetsNoRecord) {
    // The old record is planted at twice the 10,000 that the score must pass, so a lap between the
    // two would be the better number and must still leave the record as it is.
    data.hiScore[1] = 20'000;
    step(7000);
    EXPECT_EQ(data.car.fuel, 300);
    ASSERT_TRUE(pilot.driveToEnd());
    EXPECT_TRUE(data.finish.win);
    EXPECT_GT(data.score, 10'000);
    EXPECT_EQ(data.hiScore[1], 20'000);
}

TEST_F(GamePlayTest, TheSameCircuitAndKeysGiveTheSameRace) {
    const auto run = [this] {
        goTo("gamePlay", 2);
        // Clears earlier events, so that sounds gives only those of this run.
        events();
        pilot.driveToEnd();
        return std::tuple(data.score, data.car.fuel, data.car.nearby, sounds());
    };
    const auto first = run();
    // The shared generator is set differently before the second run, so equal races show that they
    // do not depend on its state.
    runtime().random.seed(99);
    EXPECT_EQ(run(), first);
}

TEST_F(GamePlayTest, ThePauseFreezesTheRaceAndTheBackKeyLiftsTheThrottle) {
    pilot.drive(600);
    const auto snapshot = [this] {
        return std::tuple(state().road.count(), state().player.x, state().player.speed, state().clock.ticks(),
                          state().traffic.opponents()[1].centre.y, data.car.fuel);
    };
    const auto before = snapshot();
    const double fuel = data.car.fuel;
    tapImage("pause.png");
    // Held through the pause, so that x would move if steering still worked.
    key("left", KeyPhase::down);
    wait(20'000ms);
    key("left", KeyPhase::up);
    EXPECT_EQ(snapshot(), before);

    tapImage("play.png");
    step(2);
    EXPECT_NEAR(data.car.fuel, fuel, 6);
    // The pilot's throttle is still down. The smaller of the two is asked because a speed above
    // personMax may fall back.
    EXPECT_GE(state().player.speed, std::min(std::get<2>(before), state().player.personMax));

    press("back");
    EXPECT_TRUE(findImage("home.png"));
    press("escape");
    step(10);
    // At the 0.01 a frame that the driving tests expect of a released pedal, ten frames lose 0.1,
    // twice what is asked here.
    EXPECT_LT(state().player.speed, state().player.personMax - 0.05);
}

TEST_F(GamePlayTest, AfterAPauseTheControlsActBeforeTheRoadMoves) {
    const auto roadKeepsUp = [this] {
        step();
        // True only when the road moved after the pedal had changed the speed in the same frame.
        // In a race that has not been paused since GO the road moves first and uses the old speed;
        // after a pause the order is reversed.
        return state().road.speed() == state().tuning.road.advance * state().player.speed;
    };
    key("up", KeyPhase::down);
    waitForGo();
    EXPECT_FALSE(roadKeepsUp());
    tapImage("pause.png");
    tapImage("play.png");
    EXPECT_TRUE(roadKeepsUp());
}

TEST_F(GamePlayTest, ANearMissPaysACoinThatFliesUpAndIsGone) {
    // One frame at a time, to stop on the very frame of the first near miss; 3000 bounds the
    // search.
    for (int frame = 0; frame < 3000 && data.car.nearby == 0; ++frame) pilot.drive(1);
    ASSERT_EQ(data.money, 50'001);
    const Vec2 start = findImage("coin.png").value().anchor;
    step(15);
    const drive::Shown coin = findImage("coin.png").value();
    EXPECT_EQ(coin.anchor.x, start.x);
    // The flight to y 200 takes 21 frames: 15 cover 15/21 of the way, and six more end it.
    EXPECT_NEAR(coin.anchor.y, start.y + (200 - start.y) * 15 / 21, 1);
    EXPECT_NEAR(coin.alpha, 0.5, 0.01);
    step(6);
    EXPECT_FALSE(findImage("coin.png"));
}

TEST_F(GamePlayTest, ThePauseMenuLeadsToTheSetupAndHome) {
    waitForGo();
    press("back");
    tapImage("control2.png");
    EXPECT_EQ(scene(), "gameSetup");
    EXPECT_EQ(runtime().scenes.current()->parameter(), "gamePlay");

    data.heart[1] = 3;
    goTo("gamePlay");
    waitForGo();
    press("back");
    touch(engine::TouchPhase::began, {220, 475});
    EXPECT_EQ(scene(), "gameSelectMap");
    EXPECT_EQ(data.heart[1], 0) << "the last race's hearts, however few";
}

TEST_F(GamePlayTest, TheDialsAreScaledToTheCar) {
    // Selects models in turn until the car driven has six gears.
    for (int model = 1; game().catalogue.cars[data.car.driven().car].gear != 6; ++model) data.car.selected = model;
    goTo("gamePlay");
    const std::vector<std::string> shown = texts();
    // Skips the label itself: the eight texts after it are seven figures and the unit.
    const auto revs = std::ranges::find(shown, "X 1000") + 1;
    EXPECT_THAT(std::vector(revs, revs + 8), testing::ElementsAre("1", "3", "4", "5", "6", "8", "0", "Km/h"));
}

TEST_F(GamePlayTest, ACircuitThatCannotBeRacedLeadsBackToTheHubWithTheRecordWhole) {
    goTo("gameSelectMap");
    data.mapSelected = 67;
    data.collet.heart = 2;
    // Taken after the two changes above, so the comparison concerns the refused race alone.
    const std::string before = record();
    goTo("gamePlay");
    EXPECT_EQ(scene(), "gameSelectMap");
    EXPECT_THAT(console(), Contains(HasSubstr("circuit2.json")));
    EXPECT_EQ(record(), before);
}

TEST(Venue, ADamagedFileIsRefusedByName) {
    const std::string scenery = R"([{"music":"a.mp3","backGround":{"rgb":[1,2,3]},"img":["a.png"],"periodo":["dia"]}])";
    const std::string track = R"({"fator":[0],"speed":[0.1]})";
    // Each case spoils one of the two files: the track is left out, has empty lists or lists of
    // unequal length; the scenery is empty or has noon as its periodo.
    const std::array<std::string, 3> cases[]{
        {scenery, "", "Loop.json"},
        {scenery, R"({"fator":[],"speed":[]})", "Loop.json"},
        {scenery, R"({"fator":[0,0],"speed":[0.1]})", "Loop.json"},
        {"[]", track, "scenary.json"},
        {std::string(scenery).replace(scenery.find("dia"), 3, "noon"), track, "scenary.json"}};
    for (const auto& [sceneryText, trackText, culprit] : cases) {
        // A new folder for each case, so no file of the case before it remains.
        const support::TempFolder resources;
        resources.write("data/json/scenary.json", sceneryText);
        if (!trackText.empty()) resources.write("data/json/circuit/Loop.json", trackText);
        EXPECT_THAT(
            [&] {
                Venue::load(engine::Files({resources.path()}, host::plainDisk()), {.circuits = {{.track = "Loop"}}}, 1);
            },
            testing::ThrowsMessage<engine::DataError>(HasSubstr(culprit)));
    }
}

}  // namespace
}  // namespace race
