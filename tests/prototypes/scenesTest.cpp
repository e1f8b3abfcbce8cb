/*
 * Plays both prototype road scenes inside the whole game: input goes in as keys, taps and fingers,
 * and the result is read from the texts and pictures on screen. Each test starts from a blank
 * scene and goes to the road scene through enter.
 */
#include <gmock/gmock.h>

#include "support/testGame.hpp"

namespace prototypes {
namespace {

using engine::KeyPhase;
using engine::TouchPhase;

class RoadScenes : public testing::Test, public support::TestGame {
protected:
    RoadScenes() : TestGame({.scene = "hostBlank"}) {}

    void enter(std::string_view name) {
        goTo(name);
        finishEffect();
        step();
    }
    drive::Shown firstPlayer() {
        return *find([](const drive::Shown& shown) {
            return shown.frame >= 10 && shown.object->scaleX < 0.9401 && shown.object->scaleX > 0.9399;
        });
    }
};

TEST_F(RoadScenes, TheKeyboardSteersTheFirstWithoutLiftingThePedal) {
    enter("gamePlaypseudo1");
    EXPECT_TRUE(shows("road:0   vel:0 mode:chase"));
    key("up", KeyPhase::down);
    key("right", KeyPhase::down);
    step(5);
    EXPECT_EQ(firstPlayer().frame, 12);
    EXPECT_EQ(firstPlayer().anchor.x, 320);
    key("right", KeyPhase::up);
    step(175);
    // 180 frames of throttle exceed the 174 that reach 5.2, and 325 / 5.2 makes 62.5 shown per
    // unit of speed.
    EXPECT_TRUE(shows("road:2.6   vel:325 mode:chase"));

    tap({64, 64});
    key("down", KeyPhase::down);
    step(2);
    // Two frames of braking at 0.06 leave 5.08, shown as 317, though up is still held.
    EXPECT_TRUE(shows("road:2.5   vel:317 mode:fixed"));
    // The five frames of steering at 2.4 each show only now: the chase view kept the car at 320.
    EXPECT_NEAR(firstPlayer().anchor.x, 320 + 5 * 2.4, 1e-6);
}

TEST_F(RoadScenes, TwoFingersDriveTheSecond) {
    enter("gamePlaypseudo2");
    touch(TouchPhase::began, {550, 740}, 1);
    step(130);
    touch(TouchPhase::began, {90, 810}, 2);
    step(5);
    touch(TouchPhase::ended, {90, 810}, 2);
    step(5);
    EXPECT_TRUE(shows(" person:7 road:4 enemy:4"));
    const drive::Shown player = *findImage("person.png");
    // Five frames under the second finger at 14 each; the five after it lifted add nothing.
    EXPECT_EQ(player.anchor.x, 320 - 5 * 14);
    EXPECT_EQ(static_cast<engine::Sprite&>(*player.object).sequence(), "speed4");

    const auto roadside = std::ranges::count(tree(), "data/graphic/road/sprites.png", &drive::Shown::image);
    EXPECT_EQ(roadside, 4);
}

TEST_F(RoadScenes, BothHaveTheirPicturesAndLeaveNothingBehind) {
    const auto census = [this] {
        return std::tuple(tree().size(), runtime().frames.size(), runtime().animations.size(),
                          runtime().input.keys.size());
    };
    // Counted in the blank scene before and after, so a difference is something a road scene left
    // behind.
    const auto before = census();
    for (const char* name : {"gamePlaypseudo1", "gamePlaypseudo2"}) {
        enter(name);
        key("up", KeyPhase::down);
        step(1200);
        key("up", KeyPhase::up);
        EXPECT_THAT(events("missing"), testing::IsEmpty());
        enter("hostBlank");
        EXPECT_EQ(census(), before) << name;
    }
}

}  // namespace
}  // namespace prototypes
