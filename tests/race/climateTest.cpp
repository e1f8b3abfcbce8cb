/*
 * Checks the three weather overlays by their alpha and colour as time passes. begin makes light,
 * tint and fog in that order, and the accessors find them by their place in the layer, so the two
 * must stay in step.
 */
#include <gmock/gmock.h>

#include "race/view/setClimate.hpp"
#include "support/testRuntime.hpp"

namespace race {
namespace {

using enum core::Periodo;

class ClimateTest : public testing::Test, protected support::TestRuntime {
protected:
    void begin(std::vector<core::Phase> phases) {
        const auto climate = stage().add<Climate>(std::move(phases));
        climate->light(*layer_);
        climate->periodo(*layer_);
        climate->fog(*layer_);
    }

    const engine::Shape& light() const { return overlay(0); }
    const engine::Shape& tint() const { return overlay(1); }
    const engine::Shape& fog() const { return overlay(2); }

private:
    const engine::Shape& overlay(int index) const { return dynamic_cast<engine::Shape&>(*layer_->children()[index]); }

    engine::Handle<engine::Group> layer_ = stage().addGroup();
};

TEST_F(ClimateTest, PhasesFadeIntoEachOtherEvery45Seconds) {
    begin({{madrugada, false, true}, {dia}, {tarde}});
    wait(45'000ms);
    EXPECT_EQ(tint().alpha, 0.1);
    EXPECT_EQ(fog().alpha, 0.4);
    // Halfway through a fade of six seconds, so the first phase's tint of 0.1 and fog of 0.4 are
    // halved.
    wait(3000ms);
    EXPECT_DOUBLE_EQ(tint().alpha, 0.05);
    EXPECT_DOUBLE_EQ(fog().alpha, 0.2);
    EXPECT_EQ(tint().color, (engine::Color{0, 0, 1}));
    // 96 seconds in all: the second fade began at 90 and has just ended.
    wait(48'000ms);
    EXPECT_EQ(tint().alpha, 0.1);
    EXPECT_EQ(tint().color, (engine::Color{1, 0, 0}));
}

TEST_F(ClimateTest, NightTakesTwoPhasesToGetFullyDark) {
    begin({{dia}, {noite, true}, {noite, true}});
    EXPECT_EQ(light().alpha, 0);
    // One second before the third phase, the first noite is still only half dark.
    wait(89'000ms);
    EXPECT_EQ(light().alpha, 0.5);
    EXPECT_NEAR(light().color.r, 0.25, 1e-9);
    wait(30'000ms);
    EXPECT_EQ(light().color.r, 0);
}

}  // namespace
}  // namespace race
