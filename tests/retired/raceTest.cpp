/*
 * Plays the retired race scene through simulated input and checks its tuning, its gearbox and the
 * loading of its clima file. The scene tests share a fixture that is test and game in one: it
 * starts in gamePlay__, the pilot steps the frames, and the tests read the live race state, the
 * game data and the events the platform recorded. The rule tests at the end run no game and call
 * the functions on hand-built values.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "race/raceGame.hpp"
#include "retired/race/clima.hpp"
#include "retired/race/tuning.hpp"
#include "support/testRuntime.hpp"

namespace retired {
namespace {

using engine::AxisEvent;
using engine::KeyPhase;
using testing::Contains;
using testing::IsEmpty;

class RetiredRace : public testing::Test, protected race::RaceGame {
protected:
    RetiredRace() : RaceGame("gamePlay__") {}

    // Needs a running race: pilot.state() can be null once the scene is gone, and nothing checks
    // for it here.
    const race::Race& state() const { return *pilot.state(); }
    void waitForGo() {
        stepUntil([this] { return !state().pause; });
    }
    /// How far the car moves sideways in the next frame.
    double drift() {
        const double before = state().player.x;
        step();
        return state().player.x - before;
    }
};

TEST_F(RetiredRace, ANewPlayerWinsByKeyboardAndTheRecordIsSubmitted) {
    const std::size_t onStage = runtime().stage().children().size();
    pilot.drive(900);
    EXPECT_TRUE(shows("1/1"));
    EXPECT_TRUE(shows("00.10.01"));
    EXPECT_TRUE(find(
        [](const drive::Shown& shown) { return shown.image.value_or("").starts_with("data/graphic/road/scenary/"); }));

    ASSERT_TRUE(pilot.driveToEnd());
    EXPECT_EQ(scene(), "gameFinish");
    EXPECT_TRUE(data.finish.win);
    EXPECT_THAT(platform().standIns().playGames.calls,
                Contains(fmt::format("submit {} {}", game().circuit().scoreID, data.score)));
    EXPECT_EQ(events("analytics").back()["category"], "gamePlay__");
    EXPECT_EQ(runtime().stage().children().size(), onStage - 1) << "the gauge goes with the scene";
    EXPECT_THAT(events("missing"), IsEmpty());
    EXPECT_THAT(events("vibrate"), IsEmpty());
}

TEST_F(RetiredRace, ASlowerWinSubmitsTheStandingRecord) {
    // 100 ticks are under two seconds at sixty a second, so the pilot's win cannot beat this
    // record and the submission has to end in 100, not in the new score.
    data.hiScore[1] = 100;
    ASSERT_TRUE(pilot.driveToEnd());
    EXPECT_THAT(platform().standIns().playGames.calls, Contains(testing::EndsWith(" 100")));
}

TEST_F(RetiredRace, TheTankBurnsWhileTheCarStandsButNotInAPause) {
    step();
    EXPECT_EQ(data.car.fuel, 300) << "a full tank pays what the game's does";
    waitForGo();
    press("escape");
    EXPECT_FALSE(state().pause);

    press("back");
    EXPECT_TRUE(findImage("play.png") && findImage("home.png") && !findImage("control2.png"));
    // Five minutes is also the limit within which the standing car runs dry below, so more than
    // 280 left after this wait shows that the pause stops the burning.
    wait(std::chrono::minutes(5));
    tapImage("play.png");
    wait(1000ms);
    EXPECT_GT(data.car.fuel, 280);

    ASSERT_TRUE(stepUntil([this] { return scene() == "gameFinish"; }, std::chrono::minutes(5)));
    EXPECT_FALSE(data.finish.win);
    EXPECT_THAT(platform().standIns().playGames.calls, Not(Contains(testing::StartsWith("submit"))));
}

TEST_F(RetiredRace, AxisEventsSteerAndOneWithNoSideHoldsTheCarInABend) {
    waitForGo();
    runtime().raise(AxisEvent{AxisEvent::Phase::began, -0.2});
    EXPECT_NEAR(drift(), -1, 0.01);
    // A value of 0 does not release the side already held: the car keeps drifting by -1 until an
    // ended event lets go.
    runtime().raise(AxisEvent{AxisEvent::Phase::began, 0});
    EXPECT_NEAR(drift(), -1, 0.01);
    runtime().raise(AxisEvent{AxisEvent::Phase::ended});
    touch(engine::TouchPhase::began, {200, 870});
    EXPECT_NEAR(drift(), 1, 0.01);
    touch(engine::TouchPhase::ended, {200, 870});

    key("up", KeyPhase::down);
    // Also ends when the race is gone, so that state() is not called on null; the assertion after
    // it tells the two endings apart.
    ASSERT_TRUE(stepUntil([this] { return !pilot.state() || state().player.force != 0; }));
    ASSERT_TRUE(pilot.state());
    EXPECT_NE(drift(), 0);
    // With no side held, the same value of 0 now cancels the push of the bend, and the drift is
    // exactly 0.
    runtime().raise(AxisEvent{AxisEvent::Phase::began, 0});
    EXPECT_EQ(drift(), 0);
}

TEST_F(RetiredRace, EveryCircuitStartsWithAllItsPicturesAndSounds) {
    for (int circuit = 1; circuit <= game().catalogue.circuits.size(); ++circuit) {
        goTo("gamePlay__", circuit);
        step();
        ASSERT_EQ(scene(), "gamePlay__") << circuit;
    }
    EXPECT_THAT(events("missing"), IsEmpty());
    // Drains what was recorded so far, so that the count below holds the motor's sound alone.
    events();
    game().audioManager.PlaySound("motor_8");
    EXPECT_EQ(events("sound").size(), 1) << "entering again must not use up the channels";
}

TEST_F(RetiredRace, ItOpensWithTheRacesHeadingAndTheBillboardsFileNames) {
    EXPECT_THAT(console(),
                AllOf(Contains("-------gamePlay----------"), Contains(testing::EndsWith("] => transparente.png"))));
}

TEST_F(RetiredRace, BillboardsStandInPairsBesideEveryEightiethPoint) {
    // Long enough for the pairs to have taken several turns.
    for (int sample = 0; sample < 8; ++sample) {
        pilot.drive(110);
        int pairs = 0;
        for (const race::Row& row : state().road.rows()) {
            // Rows between the pairs are skipped. A row centred on x = 320 would need one picture
            // at 90 and one at 550, both at the row's own height.
            if (row.point % 80 != 0) continue;
            ++pairs;
            for (const double offset : {-230, 230}) {
                EXPECT_TRUE(find([&](const drive::Shown& shown) {
                    return shown.image.value_or("").starts_with("data/graphic/road/scenary/") &&
                           std::hypot(shown.anchor.x - row.centre.x - offset, shown.anchor.y - row.centre.y) < 0.01;
                })) << row.point;
            }
        }
        // Without this a sample with no such row in view would pass unchecked.
        EXPECT_GE(pairs, 2);
    }
}

TEST(RetiredRules, CrashesStopTheCarOilSkidsBothWaysAndCansComeAtThirds) {
    const race::Tuning tuning = raceTuning();
    engine::Random random(1);
    // 1001 / 3 is 333.67 and twice that is 667.33; each can stands on the next whole point.
    EXPECT_THAT(tuning.pickUps.canPoints(1001, random), testing::ElementsAre(334, 668));

    // Collects the distinct sideways offsets of a hundred skids. Each starts from a fresh car, so
    // that offsets do not add up.
    const auto skids = [&](double speed) {
        std::set<double> offsets;
        for (int frame = 0; frame < 100; ++frame) {
            race::PlayerCar car;
            car.speed = speed;
            tuning.pickUps.slide(car, random);
            offsets.insert(car.x);
        }
        return offsets;
    };
    EXPECT_THAT(skids(2.9), testing::ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_THAT(skids(-3), testing::ElementsAre(0)) << "just slowed by the verge";

    race::PlayerCar car;
    car.speed = 20;
    EXPECT_EQ(tuning.traffic.contact(car, race::Opponent{}, /*can=*/15), 7);
    EXPECT_EQ(std::pair(car.speed, car.x), std::pair(0.0, 0.0));
}

TEST(RetiredGearbox, RevsBounceWithinTheBarsAndPickTheNote) {
    struct Case {
        int gearBefore;
        double revsBefore, speed;
        int gear;
        double revs;
        int note;
    };
    // Revs of 31 stay, 31.1 drop back to 28, and 3.9 rise to 6. Between speeds 6.3 and 6.4 the
    // gear changes, up to revs of 2 or down to 28. The notes fit eighths of 31: 7.75 gives 2, 28
    // gives 7, and revs below the second eighth still give 1.
    for (const Case& c : {Case{1, 31, 6.3, 1, 31, 8}, Case{1, 31.1, 6.3, 1, 28, 7}, Case{1, 3.9, 0, 1, 6, 1},
                          Case{1, 20, 6.4, 2, 2, 1}, Case{2, 9, 6.3, 1, 28, 7}, Case{6, 7.75, 32, 6, 7.75, 2}}) {
        race::Gearbox box{.gear = c.gearBefore, .rpm = c.revsBefore};
        raceTuning().driving.shift(box, c.speed, 35);
        EXPECT_EQ(std::tuple(box.gear, box.rpm, box.rpmValue), std::tuple(c.gear, c.revs, c.note));
    }
}

TEST(Clima, ACircuitWithNoPhasesIsAnError) {
    const support::TempFolder folder;
    // Circuits count from 1 and phases from 0. Circuit 2 has an empty list, circuit 3 a number in
    // place of a list, and circuit 4 is absent; all three must throw.
    folder.write("data/json/clima.json", R"([[{"luz": true}, {"neblina": true}], [], 3])");
    const engine::Files files({.resources = folder.path()}, host::plainDisk());
    const auto phases = loadClima(files, 1);
    EXPECT_TRUE(phases.at(0).luz && !phases.at(0).neblina && !phases.at(1).luz && phases.at(1).neblina);
    for (const int circuit : {2, 3, 4}) EXPECT_THROW(loadClima(files, circuit), engine::DataError);
}

}  // namespace
}  // namespace retired
