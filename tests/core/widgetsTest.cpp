/*
 * Checks the small widgets by what they leave on a simulated stage: object positions, text, scale,
 * timers and files. Each test builds a widget, acts on it through its own methods or by touch, and
 * steps frames by hand, so the expected values are exact for a given frame. Objects are often
 * found by their index in the stage tree, so adding or reordering a widget's parts changes which
 * object a check reads.
 */
#include <gmock/gmock.h>

#include "core/functions/scenes.hpp"
#include "core/moduleDebug.hpp"
#include "core/moduleInstruction.hpp"
#include "core/spinner.hpp"
#include "core/switch.hpp"
#include "core/textShadow.hpp"
#include "support/testRuntime.hpp"

namespace core {
namespace {

using testing::HasSubstr;

class Widget : public testing::Test {
protected:
    support::TestRuntime test;
};

TEST_F(Widget, AShadowedTextStraddlesItsPointAndShrinksToFit) {
    const auto label = newText(test.stage(), "PLAY", engine::Vec2{100, 200}, engine::kSystemFontBold, 50);
    // The two copies lie 2 points across and 3 points down on either side of (100, 200), so the
    // pair as a whole stays centred there.
    EXPECT_EQ(test.tree().at(0).anchor, (engine::Vec2{102, 203}));
    EXPECT_EQ(test.tree().at(1).anchor, (engine::Vec2{98, 197}));

    const double natural = label->width();
    label->fitWidth(200);
    label->text("A VERY LONG CAPTION");
    EXPECT_LE(test.tree().at(1).bounds.width(), 200);
    // A short caption must get its full size back, so the fit has to start from the natural size
    // each time and not from the last shrunken one.
    label->text("PLAY");
    EXPECT_EQ(label->width(), natural);
}

TEST_F(Widget, ASwitchReportsOncePerToggle) {
    Switch music(test.stage());
    music.text("music", {50, 100});
    music.box({30, 0}, 150, 52);
    EXPECT_TRUE(test.shows("Music"));
    // A new switch reports one change before any touch, and reading it clears the report.
    EXPECT_TRUE(music.checkClick());
    EXPECT_FALSE(music.checkClick());

    const engine::Box box = test.tree().at(2).bounds;
    test.touch(engine::TouchPhase::began, box.centre());
    EXPECT_FALSE(music.getStatus());
    test.touch(engine::TouchPhase::ended, box.centre());
    // The operands run from left to right, so the first read takes the report and the second must
    // find none.
    EXPECT_TRUE(music.getStatus() && music.checkClick() && !music.checkClick());
    EXPECT_DOUBLE_EQ(test.tree().at(3).bounds.right, box.right - 10);

    music.destroy();
    EXPECT_TRUE(test.tree().empty());
}

TEST_F(Widget, TheSpinnerSurvivesTheScreenThatHeldIt) {
    const auto view = test.stage().addGroup();
    const auto spinner = view->add<Spinner>();
    spinner->update();
    ClearSceneMemory(*view);
    view.remove();

    // The earlier picture went with its group. Two updates in a row must leave just one picture,
    // turning 5 degrees a frame, so 50 in ten frames.
    spinner->update();
    spinner->update();
    ASSERT_EQ(test.tree().size(), 1U);
    const double before = test.tree()[0].rotation;
    test.step(10);
    EXPECT_NEAR(test.tree()[0].rotation, before + 50, 1e-9);
    spinner->cancel();
    EXPECT_TRUE(test.tree().empty());
    EXPECT_EQ(test.runtime().timers.size(), 0U);
}

TEST_F(Widget, TheHandStopsOtherMotionThenArrivesAndPulses) {
    const auto fading = test.stage().addCircle(5);
    fading->animate({.alpha = 0});
    const auto hand = test.stage().add<Instruction>();
    const engine::Object& picture = *hand->children().front();
    // No frame has run since the fade was started, so stopping it here leaves that circle's alpha
    // at exactly 1.
    hand->move({300, 400}, 1000ms);
    // One second is 60 frames: after 59 the hand is still on its way, and the next one brings it
    // to the target.
    test.step(59);
    EXPECT_TRUE(hand->moved());
    test.step();
    EXPECT_TRUE(!hand->moved() && picture.position() == (engine::Vec2{300, 400}) && fading->alpha == 1);
    for (const double scale : {0.9, 1.0, 0.9}) {
        test.wait(200ms);
        EXPECT_EQ(picture.scaleX, scale);
    }
}

TEST_F(Widget, TheDebugOverlayCountsTheStageAndTakesScreenshots) {
    DebugOverlay overlay(test.runtime());
    overlay.start();
    test.step(7);
    EXPECT_EQ(test.texts().at(0), "");
    // Added just before the eighth frame, the one that first fills in the text, so these objects
    // are on the stage when it counts.
    test.stage().addGroup()->addCircle(5);
    test.step();
    EXPECT_THAT(test.tree().back().text.value(), HasSubstr("MB  [Stg OBJ]: 4 [EFListeners]: 1 [Transitions]: 0"));

    test.press("s");
    EXPECT_THAT(test.documents.read("screen_1.png"), testing::StartsWith("\x89PNG"));
    EXPECT_THAT(test.console(), testing::Contains(HasSubstr("Tela salva ..\t")));
}

TEST(DebugOverlayRate, IsTheWholePartOfOneFrameAndNeverAboveTheGamesOwn) {
    using std::chrono::microseconds;
    // 20,500 microseconds give 48.78 frames a second, cut to 48, and 16,667 give 59.998, cut to
    // 59. A frame of 10,000 would give 100 but is capped at 60, and a zero time gives the cap as
    // well.
    const std::pair<microseconds, int> cases[] = {{microseconds(20'500), 48},
                                                  {microseconds(16'667), 59},
                                                  {microseconds(10'000), 60},
                                                  {microseconds(100'000), 10},
                                                  {microseconds(0), 60}};
    for (const auto& [frameTime, rate] : cases) EXPECT_EQ(frameRateOf(frameTime), rate) << frameTime.count();
}

}  // namespace
}  // namespace core
