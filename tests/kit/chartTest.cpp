/*
 * Checks a bar and line chart by the positions of its shapes and the texts it shows. Each test
 * draws through Create, Properties, Add and ShowPoints, and draw() also routes the stage's touches
 * to the chart. The value labels are then read with and without a finger down.
 */
#include <gmock/gmock.h>

#include "kit/moduleGraphicStatistic.hpp"
#include "support/testRuntime.hpp"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using kit::Bar;
using testing::ElementsAre;

/// The plot is 510 by 850 from the origin (60, 900): three columns 170 wide, and 8.5 points for each unit.
class Chart : public testing::Test, public support::TestRuntime {
protected:
    void draw(Bar::Mode mode) {
        chart.Create({0, 0}, {600, 1000}, mode);
        chart.Properties(100, 3);
        for (const double value : {42.0, 0.0, 7.5}) chart.Add(value, "day");
        chart.ShowPoints();
        stage().scope().onTouch([this](const engine::TouchEvent& touch) { chart.ViewValueBar(touch); });
    }
    std::vector<std::string> values() {
        // Skips the 11 axis labels and the 3 column captions, so it holds only after draw() with
        // its three columns.
        const auto all = texts();
        return {all.begin() + 11 + 3, all.end()};
    }
    std::vector<std::string> valuesWhileTouching(Vec2 point) {
        touch(TouchPhase::began, point);
        auto shown = values();
        touch(TouchPhase::ended, {});
        return shown;
    }

    Bar chart{stage()};
};

TEST_F(Chart, TheValueAxisRoundsHalvesUpAndReachesTwentyAtLeast) {
    chart.Create({0, 0}, {600, 1000});
    chart.Properties(25, 1);
    // The steps are 2.5 apart, so 2.5 shows as 3 and 7.5 as 8.
    EXPECT_THAT(texts(), ElementsAre("0", "3", "5", "8", "10", "13", "15", "18", "20", "23", "25"));
    chart.Properties(0, 0);
    EXPECT_EQ(findText("20")->anchor, (Vec2{45, 50}));
    chart.ShowPoints();
    chart.Add(1, "more than the count");
    // A count of 0 is laid out like a single column, with its caption at the middle of the plot:
    // 60 + 510 / 2 = 315.
    EXPECT_EQ(findText("more than the count")->anchor, (Vec2{315, 920}));
}

TEST_F(Chart, BarsShowTheirValuesUntilTheFirstTouchAndThenUnderTheFinger) {
    draw(Bar::Mode::bar);
    const auto red = find([](const drive::Shown& shown) {
        const auto* shape = dynamic_cast<engine::Shape*>(&*shown.object);
        return shape && shape->color == engine::Color{1, 0, 0};
    });
    // The third bar: 7.5 * 8.5 = 63.75 high, so its top is at 900 - 63.75, around the column's
    // centre at 485.
    EXPECT_EQ(red->bounds, (engine::Box{425.5, 836.25, 544.5, 900}));

    EXPECT_THAT(valuesWhileTouching({}), ElementsAre("42", "7.5"));
    EXPECT_THAT(valuesWhileTouching({130, 885}), ElementsAre("42"));
    // Within the first bar's width but on its base line, where no value shows.
    EXPECT_THAT(valuesWhileTouching({160, 900}), ElementsAre());
    EXPECT_THAT(valuesWhileTouching({315, 900}), ElementsAre());
}

TEST_F(Chart, DotsAreJoinedAndShowTheirValuesUnderTheFinger) {
    draw(Bar::Mode::line);
    // The last line joins the dot of 0 at (315, 900) to the dot of 7.5 at (485, 836.25).
    EXPECT_EQ(tree().back().bounds, (engine::Box{315, 836.25, 485, 900}));
    EXPECT_THAT(values(), ElementsAre());
    EXPECT_THAT(valuesWhileTouching({145, 543}), ElementsAre("42"));

    // A destroyed chart ignores further drawing and touches.
    chart.Destroy();
    draw(Bar::Mode::bar);
    tap({145, 543});
    EXPECT_TRUE(tree().empty());
}

}  // namespace
