/*
 * Sliders are driven by hand in the Scroller tests, one Update call per frame, and a whole Windows
 * panel through the test runtime in the Panel tests, where a frame hook does the updating while
 * step, wait and drag pass the time. Results are read back as the resting position, the page, and
 * the bounds, text and visibility of the objects in tree(). Several checks index into that tree,
 * so they depend on the order in which objects were added.
 */
#include <gmock/gmock.h>

#include "kit/windows.hpp"
#include "support/testRuntime.hpp"

namespace {

using engine::Millis;
using engine::Vec2;
using kit::Sliders;
using testing::ElementsAre;

class Scroller : public testing::Test, public support::TestRuntime {
protected:
    /// A drag along both axes at once.
    static void swipe(Sliders& sliders, double distance, Millis duration) {
        // Both coordinates move by the same distance, so one helper serves horizontal and vertical
        // sliders. The release carries the duration, on which the length of the glide depends.
        const Vec2 end{300 + distance, 300 + distance};
        sliders.Began({.position = {300, 300}});
        sliders.Moved({.position = end});
        sliders.Update();
        sliders.Ended({.position = end, .time = duration});
    }
    // Runs far more frames than the 40 of the glide timed below, then takes the position from one
    // more Update.
    static double settle(Sliders& sliders) {
        for (int frame = 0; frame < 300; ++frame) sliders.Update();
        return sliders.Update();
    }
};

TEST_F(Scroller, AReleaseGlidesWithinTheContent) {
    using enum Sliders::Mode;
    // A page is 640 wide or 960 high, and pages count from 1. A throw of -200 in 100ms would rest
    // at -700 when free. Paged, it goes to the nearest page edge: 700/640 is 1.09, so -640;
    // 700/960 is 0.73, so -960. Content of 700 still has a full second page, though just 60 of it
    // lies past the first.
    const struct {
        const char* what;
        const char* direction;
        double size, distance;
        Millis duration;
        Sliders::Mode mode;
        int page;
        double rest;
    } cases[] = {
        {"a throw snaps to a page", "Horizontal", 2560, -200, 100ms, paged, 2, -640},
        {"a free throw does not", "horizontal", 2560, -200, 100ms, free, 2, -700},
        {"a page down is longer", "VERTICAL", 2880, -200, 100ms, paged, 2, -960},
        {"it stops at the start", "horizontal", 2560, 200, 100ms, free, 1, 0},
        {"no duration goes to the end", "horizontal", 2560, -1, 0ms, paged, 4, -1920},
        {"a tap goes nowhere", "horizontal", 2560, 0, 0ms, paged, 1, 0},
        {"a part of a page counts whole", "horizontal", 700, -200, 10ms, paged, 2, -640},
        {"no content does not scroll", "vertical", 0, -200, 10ms, free, 1, 0},
    };
    for (const auto& c : cases) {
        Sliders sliders(stage(), c.direction);
        sliders.SetLimits(c.size, c.mode);
        swipe(sliders, c.distance, c.duration);
        EXPECT_EQ(sliders.Locked(), c.distance != 0) << c.what;
        EXPECT_EQ(settle(sliders), c.rest) << c.what;
        EXPECT_EQ(sliders.GetPage(), c.page) << c.what;
    }
    // Letter case does not matter in the direction, as the cases above show, but an unknown word
    // is refused at construction.
    EXPECT_THROW(Sliders(stage(), "diagonal"), std::invalid_argument);
}

TEST_F(Scroller, ItIsLockedUntilTheFrameInWhichTheGlideEnds) {
    Sliders sliders(stage(), "horizontal");
    sliders.SetLimits(1280, Sliders::Mode::paged);
    swipe(sliders, -100, 60'000ms);
    int frames = 0;
    // Counts the updates after the release. The loop has no other way out, so a lock that is never
    // lifted would hang the test instead of failing it.
    for (; sliders.Locked(); ++frames) sliders.Update();
    EXPECT_EQ(frames, 40);
}

TEST_F(Scroller, DotsAndBarShowThePlaceAndGoWithIt) {
    Sliders sliders(stage(), "horizontal");
    sliders.SetLimits(2560, Sliders::Mode::paged);
    sliders.SetMarkPage(50, 900);
    sliders.SetMarkBar();
    sliders.SetPosition(-1920);
    sliders.Update();

    std::vector<double> places;
    for (const auto& shown : tree()) places.push_back(shown.anchor.x);
    // Position -1920 is three pages of 640 in, so the fifth object, the marker, lies on the fourth
    // dot at 385. The bar's thumb starts at 1920/2560 of 640, which is 480, and is 640*640/2560 =
    // 160 wide, so it ends at 640.
    EXPECT_THAT(places, ElementsAre(235, 285, 335, 385, 385, 0, 480));
    EXPECT_EQ(tree()[4].bounds.width(), 25);
    EXPECT_EQ(tree().back().bounds, (engine::Box{480, 942, 640, 958}));

    // Once destroyed, the slider still accepts marks, a colour and a swipe, but puts nothing on
    // the stage.
    sliders.Destroy();
    sliders.SetMarkPage(50, 900);
    sliders.SetMarkBar();
    sliders.SetColorBackground(1, 2, 3);
    swipe(sliders, 50, 10ms);
    EXPECT_TRUE(tree().empty());
}

class Panel : public Scroller {
protected:
    Panel() {
        panel.Create("Title", {100, 200}, {320, 240});
        // Without this hook a drag would change nothing, since the panel scrolls and clips its
        // content in UpDateSlider.
        stage().scope().onFrame([this] { panel.UpDateSlider(); });
    }
    void addLines(int count) {
        std::vector<std::string> lines;
        for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
        panel.AddTextBox(lines);
    }
    engine::Box thumb() { return tree()[2].bounds; }

    // Declared before panel, which is built with it and writes its scroll offset into it.
    double sliderY = 0;
    kit::Windows panel{stage(), sliderY};
};

TEST_F(Panel, ItScrollsToItsEndAndHidesWhatLeavesIt) {
    addLines(20);
    step();
    // Lines are 16 apart, so the panel's height of 240 holds exactly fifteen of them.
    EXPECT_TRUE(shows("line 15"));
    EXPECT_FALSE(shows("line 16"));
    EXPECT_NEAR(thumb().height(), 161.4, 0.1);

    drag({200, 400}, {200, 220});
    wait(3000ms);
    EXPECT_EQ(sliderY, -96);
    EXPECT_FALSE(shows("line 6"));
    EXPECT_EQ(findText("line 7")->anchor, (Vec2{116, 200}));
    EXPECT_NEAR(thumb().bottom, 435, 1e-9);
}

TEST_F(Panel, ShortContentHasNoThumbAndSpringsBackWhereverTheFingerIsLifted) {
    addLines(10);
    EXPECT_EQ(thumb().height(), 0);
    // Ten lines need 160 of the 240, so there is nothing to scroll. The finger is lifted at y 20,
    // well above the panel's top at 200, and the release must still be noticed for the text to
    // spring back.
    drag({200, 400}, {200, 20});
    EXPECT_LT(sliderY, -100);
    wait(3000ms);
    EXPECT_EQ(sliderY, 0);
}

TEST_F(Panel, ItemsStackAndTakeTheirLooks) {
    panel.Add("rect", "", {10, 30}, {40, 20});
    panel.setScale(2);
    panel.setScale(1.5);
    panel.CenterX();
    // The refused item must leave the rectangle as the current one, because the setAlpha that
    // follows is expected to reach it.
    EXPECT_THROW(panel.Add("circle", "", {}), std::invalid_argument);
    panel.setAlpha(0.5);
    // Scales multiply: 2 and then 1.5 make 40x20 into 120x60. CenterX puts its middle at 100 + 160
    // = 260, and the given y of 30 is the item's middle, 230 on the stage, so it spans 200 to 260.
    // The next text box starts at that bottom edge.
    EXPECT_EQ(tree().back().bounds, (engine::Box{200, 200, 320, 260}));
    EXPECT_EQ(tree().back().alpha, 0.5);

    panel.AddTextBox({"first box"});
    panel.AddTextBox({"second box"});
    EXPECT_EQ(findText("first box")->bounds.top, 260);
    EXPECT_DOUBLE_EQ(findText("second box")->bounds.top, findText("first box")->bounds.bottom);
}

TEST_F(Panel, TheOutlineOfAStringFollowsIt) {
    panel.Add("string", "framed", {50, 30});
    panel.Border(3);
    panel.BorderColor(255, 0, 0);
    // The reference is held to the end of the test, so scaling, centring and scrolling have to
    // change this same object and not replace it. Colour channels go in as 0 to 255 and are kept
    // as 0 to 1.
    const auto& frame = dynamic_cast<engine::Shape&>(*tree().back().object);
    EXPECT_EQ(frame.stroke.width, 3);
    EXPECT_EQ(frame.stroke.color, (engine::Color{1, 0, 0}));

    panel.setScale(2);
    panel.CenterX();
    addLines(30);
    step();
    EXPECT_EQ(frame.bounds(), findText("framed")->bounds);
    drag({200, 400}, {200, 220});
    EXPECT_FALSE(frame.visible);
}

TEST_F(Panel, CenterYCentresShortText) {
    addLines(3);
    panel.CenterY();
    step();
    EXPECT_EQ(findText("line 1")->bounds.centre().y, 296);
    EXPECT_EQ(findText("line 3")->bounds.centre().y, 328);
}

TEST_F(Panel, JustificationWidensAllButTheLastLine) {
    panel.AddTextBox({"one two, three", "word", "the end"});
    panel.Justification();
    const auto shown = tree();
    EXPECT_THAT(*shown[3].text, testing::MatchesRegex("one  +two,  +three"));
    // The target is 288, the panel's 320 less 16 on either side. Whole spaces can overshoot it a
    // little, hence the band from 288 to 294. A line of a single word is brought to that width
    // too.
    for (const int line : {3, 4}) EXPECT_NEAR(shown[line].bounds.width(), 288 + 3, 3);
    EXPECT_EQ(shown[5].text, "the end");

    // Spaces go into the short row, and never make the text wider.
    panel.AddTextBox({"a b\nWWWWWWWW", "the end"});
    panel.Justification();
    EXPECT_LT(tree()[6].bounds.width(), 288);
}

TEST_F(Panel, DisableAndDestroyLeaveOnlyTheTitle) {
    addLines(20);
    panel.Disable();
    step();
    EXPECT_EQ(tree().size(), 1u);
    panel.Enable();
    // Enable shows everything at once, even lines outside the panel; the next frame hides those
    // again.
    EXPECT_TRUE(shows("line 20"));
    step();
    EXPECT_FALSE(shows("line 20"));

    panel.Destroy();
    // A destroyed panel ignores even a new Create, which is why the title left on the stage is
    // still the old one.
    panel.Create("Again", {}, {10, 10});
    panel.AddTextBox({});
    panel.Justification();
    panel.Add("string", "late", {});
    panel.Enable();
    drag({200, 400}, {200, 220});
    ASSERT_EQ(tree().size(), 1u);
    EXPECT_TRUE(shows("Title"));
}

}  // namespace
