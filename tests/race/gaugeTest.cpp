/*
 * Checks that a gauge turns time and units into the length of its bar, read back through getEnd(),
 * bounds() and alpha. The fixture's gauge is 300 long, so a timer of 60 takes 5 off it each
 * second. Time moves only by wait() and step(), which makes the results exact to the frame.
 */
#include <gmock/gmock.h>

#include "race/view/moduleGauge.hpp"
#include "support/testRuntime.hpp"

namespace race {
namespace {

using engine::Box;
using engine::Direction;

class GaugeTest : public testing::Test, protected support::TestRuntime {
protected:
    static const engine::Object& bar(const engine::Handle<Gauge>& of) { return *of->children()[1]; }

    engine::Handle<Gauge> gauge = stage().add<Gauge>(20, 300, Direction::up);
};

TEST_F(GaugeTest, GrowsFromItsOrigin) {
    // The longer side sets the axis, and Direction::up grows the bar towards negative coordinates.
    const std::pair<engine::Handle<Gauge>, Box> cases[]{
        {gauge, {-10, -100, 10, 0}},
        {stage().add<Gauge>(20, 300), {-10, 0, 10, 100}},
        {stage().add<Gauge>(300, 20), {0, -10, 100, 10}},
        {stage().add<Gauge>(300, 20, Direction::up), {-100, -10, 0, 10}}};
    for (const auto& [made, bounds] : cases) {
        made->fix(100);
        EXPECT_EQ(bar(made).bounds(), bounds);
    }
}

TEST_F(GaugeTest, DrainsBySecondsAndKeepsItsTimeThroughAPause) {
    gauge->setConsumeTimer(60);
    wait(1500ms);
    EXPECT_EQ(gauge->getEnd(), 295);
    gauge->pause();
    wait(10'000ms);
    gauge->resume();
    // The 1.5 seconds before the pause left half a second running, so 29 more frames are one short
    // of the next loss.
    step(29);
    EXPECT_EQ(gauge->getEnd(), 295);
    step();
    EXPECT_EQ(gauge->getEnd(), 290);

    gauge->add(10);
    EXPECT_EQ(gauge->getEnd(), 300);
    EXPECT_TRUE(gauge->full());
    gauge->add(0);
    EXPECT_FALSE(gauge->full());
}

TEST_F(GaugeTest, OnceEmptyItStaysEmptyAndStopsDraining) {
    gauge->setConsumeTimer(60);
    gauge->fix(8);
    // A unit is 5 here: taking one from 8 leaves 3, less than a unit, which drops to 0.
    gauge->remove(1);
    EXPECT_EQ(gauge->getEnd(), 0) << "less than a unit was left";
    wait(1000ms);
    gauge->add(10);
    wait(5000ms);
    EXPECT_TRUE(gauge->empty());
    EXPECT_EQ(gauge->getEnd(), 50);
}

TEST_F(GaugeTest, WarnsAtTheThresholdAndFlashesBelowIt) {
    gauge->setBlink(15);
    // 15 percent of 300 is 45, the last length at which the bar stays solid.
    gauge->fix(45);
    wait(200ms);
    EXPECT_TRUE(gauge->blink());
    EXPECT_EQ(bar(gauge).alpha, 1);
    gauge->fix(44);
    for (const double alpha : {0.3, 1.0, 0.3}) {
        wait(200ms);
        EXPECT_EQ(bar(gauge).alpha, alpha);
    }
}

TEST_F(GaugeTest, DivisionsBringAFrameAndSetTheUnit) {
    gauge->setDivisionBar(4);
    EXPECT_EQ(gauge->children().back()->bounds(), (Box{-10, -229, 10, -221}));
    gauge->initBarLenght(3);
    gauge->porcentagem();
    step();
    EXPECT_TRUE(shows("75 %"));
    EXPECT_EQ(tree().size(), 2 + 1 + 4 + 3);
    gauge->hide();
    EXPECT_EQ(tree().size(), 1 + 3);
}

}  // namespace
}  // namespace race
