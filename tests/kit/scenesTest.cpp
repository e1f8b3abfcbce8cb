/*
 * Plays each module inside its own scene through the whole game: tests find texts and pictures on
 * screen, tap, drag or press keys, and wait for the outcome to appear. enter() changes the scene
 * and lets the transition finish before a test acts. Every test starts from the blank scene and
 * goes back to it at the end, so leaving the scene under test is exercised too.
 */
#include <gmock/gmock.h>

#include "support/testGame.hpp"

namespace {

using engine::KeyPhase;
using engine::TouchPhase;

/// Each module in its host scene, worked as a player would.
class KitScenes : public testing::Test, public support::TestGame {
protected:
    KitScenes() : TestGame({.scene = "hostBlank"}) {}

    void enter(std::string_view name) {
        goTo(name);
        finishEffect();
        // One more frame, so that the scene has run before it is looked at.
        step();
    }
    bool comes(std::string_view text) {
        // Gives up after ten seconds of game time and returns false.
        return stepUntil([&] { return shows(text); }, 10'000ms);
    }
    void TearDown() override {
        // The picture is taken first, while the scene under test is still up.
        shot(documents / "last.png");
        EXPECT_THAT(events("missing"), testing::IsEmpty());
        enter("hostBlank");
    }
};

TEST_F(KitScenes, ABuiltScreenLeadsToAPageOfTheScrollerWhichFlicksOn) {
    enter("hostScreenMaker");
    wait(1000ms);
    tapText("CARS");
    step();
    ASSERT_EQ(scene(), "hostSliders");
    EXPECT_TRUE(comes("PAGE 3 OF 4"));
    // A drag to the left brings the next page.
    drag({500, 400}, {250, 400});
    EXPECT_TRUE(comes("PAGE 4 OF 4"));
}

TEST_F(KitScenes, ThePanelScrollsToItsLastWords) {
    enter("hostWindows");
    EXPECT_FALSE(shows("Good luck!"));
    drag({320, 800}, {320, 400});
    EXPECT_TRUE(comes("Good luck!"));
}

TEST_F(KitScenes, TheStickDrivesByKeyAndByFinger) {
    for (const char* name : {"hostStick", "hostStickEightWay"}) {
        enter(name);
        key("left", KeyPhase::down);
        step(10);
        key("left", KeyPhase::up);
        EXPECT_EQ(findImage("car.png")->anchor.x, 270);
        // From below the stick's centre round to its right: down, down-right, right, which is 236,
        // the ninth combo.
        drag({150, 900}, {230, 820});
        EXPECT_TRUE(comes("COMBO 9"));
    }
}

TEST_F(KitScenes, TheChartsShowAValueUnderTheFinger) {
    enter("hostBarChart");
    const std::size_t withValues = texts().size();
    // The first touch takes the bars' values away, leaving the axis and captions as the count to
    // compare with.
    tap({320, 100});
    const std::size_t without = texts().size();
    EXPECT_GT(withValues, without);

    enter("hostLineChart");
    const auto dot = find([](const drive::Shown& shown) { return shown.kind == "circle" && shown.anchor.y < 740; });
    ASSERT_TRUE(dot);
    touch(TouchPhase::began, dot->anchor);
    // The line chart has as many fixed texts as the bar chart, so one more is the touched dot's
    // value.
    EXPECT_EQ(texts().size(), without + 1);
}

TEST_F(KitScenes, TheSpriteMeetsTheCoinOnEveryLap) {
    enter("hostSprite");
    EXPECT_TRUE(comes("COINS 1"));
    // The sprite overlaps the coin for more than one frame, yet a lap must count once.
    step(200);
    EXPECT_TRUE(shows("COINS 1"));
    EXPECT_TRUE(comes("COINS 2"));
}

TEST_F(KitScenes, TheFleetStandsWhileTheEnergyIsSpent) {
    enter("hostEnergyBar");
    for (int hit = 0; hit < 4; ++hit) tapText("HIT");
    EXPECT_TRUE(comes("EMPTY"));
    const double x = findImage("car.png")->anchor.x;
    step(10);
    tapText("CHARGE");
    step();
    EXPECT_TRUE(shows("LEVEL 2"));
    // The ten frames at empty add nothing to x; the whole 4 comes after the charge.
    EXPECT_EQ(findImage("car.png")->anchor.x, x + 4);
}

TEST_F(KitScenes, AFingerStirsTheSea) {
    enter("hostSea");
    wait(250ms);
    // Holds on to the one object, so that both drifts are measured on the same bubble.
    const auto bubble = findImage("bubble.png")->object;
    const auto drift = [&] {
        const double x = bubble->x;
        step(10);
        return x - bubble->x;
    };
    // Ten frames at 0.6 to the left.
    EXPECT_NEAR(drift(), 6, 1e-9);
    touch(TouchPhase::began, {320, 480});
    EXPECT_GE(drift(), 20);
    EXPECT_TRUE(shows("OPEN WATER"));
}

TEST_F(KitScenes, AReleasedEnemyCanBeShot) {
    enter("hostSquad");
    tapText("RELEASE");
    // Gives the released enemy time to come into reach of a tap.
    wait(3000ms);
    tapImage("car.png");
    EXPECT_TRUE(comes("SCORE 100"));
}

TEST_F(KitScenes, ACharacterIsBoughtChosenAndPhotographed) {
    enter("hostPersons");
    tapText("700");
    tapText("OWNED");
    // With 800 left, 900 cannot be paid, so the balance must not change.
    tapText("900");
    EXPECT_TRUE(shows("800 COINS"));
    EXPECT_EQ(documents.read("customPerson.txt"), "0121111");
    tapText("PHOTO");
    EXPECT_THAT(documents.read("teste.png"), testing::StartsWith("\x89PNG"));
}

}  // namespace
