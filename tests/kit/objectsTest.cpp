/*
 * Tests of small display objects: an energy bar, a vehicle, boxed text, bubbles, a scrolling
 * background and squads of enemies. Each is built on the test stage, moved by direct calls instead
 * of the passing of time, and judged by the positions in the display tree. Many cases sit one step
 * either side of a limit, where an object wraps round, restarts or goes back to waiting.
 */
#include <gmock/gmock.h>

#include "kit/moduleBubble.hpp"
#include "kit/moduleEnergyBar.hpp"
#include "kit/moduleParallax.hpp"
#include "kit/modulePrintGraphics.hpp"
#include "kit/moduleSquad.hpp"
#include "kit/moduleTank.hpp"
#include "support/testRuntime.hpp"

namespace {

using engine::Vec2;
using testing::ElementsAre;
using Status = kit::Member::Status;

constexpr const char* kCan = "data/graphic/road/fuel.png";  // 40 by 46.

class Objects : public testing::Test, public support::TestRuntime {};

TEST_F(Objects, TheEnergyBarIsLitUpToItsLevel) {
    kit::EnergyBar bar({10, 50}, stage(), {20, 8}, 5, 2);
    const auto lit = [&] {
        std::vector<double> lefts;
        for (const auto& shown : tree()) {
            // Only the lit part of a segment is 18 wide, so the width tells which segments are on.
            if (shown.bounds.width() == 18) lefts.push_back(shown.bounds.left);
        }
        return lefts;
    };
    bar.GenerateBars();
    bar.Hit(2);
    bar.Charge(1);
    // Five segments, less 2, plus 1, leaves four.
    EXPECT_THAT(lit(), ElementsAre(11, 32, 53, 74));
    EXPECT_THAT(console(), ElementsAre(std::string(24, '='), "4", std::string(24, '=')));

    // The level stops at both ends: 4 less 7 gives 0, 0 plus 9 gives 5, and less 4 leaves the
    // single segment seen after the move.
    bar.Hit(7);
    EXPECT_TRUE(bar.IsEmpty());
    bar.Charge(9);
    bar.Hit(4);
    bar.ChangePosition({100, 0});
    EXPECT_THAT(lit(), ElementsAre(101));

    bar.Destroy();
    // Neither generating nor charging brings a destroyed bar back.
    bar.GenerateBars();
    bar.Charge(1);
    EXPECT_TRUE(bar.IsEmpty());
    EXPECT_TRUE(tree().empty());
}

TEST_F(Objects, AVehicleDrivesEitherWayAndIsReset) {
    kit::Veiculo vehicle(stage(), kCan, {100, 200});
    EXPECT_TRUE(tree().empty());
    vehicle.Move();
    vehicle.SetSpeed(10);
    for (const int direction : {kit::Veiculo::kLeft, 3}) {
        vehicle.SetDirection(direction);
        vehicle.Move();
    }
    vehicle.SetPower(5);
    // Power and starting x are only stored here; they take effect at Reset(), which keeps the y of
    // 200.
    vehicle.SetInitialPositionX(7);
    EXPECT_EQ(vehicle.sprite().bounds().left, 92);
    EXPECT_EQ(vehicle.powerLife, 1);
    vehicle.Reset();
    EXPECT_EQ(vehicle.sprite().position(), (Vec2{7, 200}));
    EXPECT_EQ(vehicle.powerLife, 5);
}

TEST_F(Objects, ABoxedTextHangsFromTheTopOfItsBoxAndStaysInside) {
    kit::PrintGraphics printer(engine::kSystemFont, 20);
    printer.SetFontColor(255, 0, 0);
    const auto [shadow, text] =
        printer.PrintMultilineShadow("one\ntwo\nthree\nfour", {300, 300}, 60, 200, engine::Align::left, stage());
    // Only whole lines that fit the 60 of height are kept, here two of the four.
    EXPECT_EQ(text->text(), "one\ntwo");
    // The box is centred on (300, 300), so its top is 300 - 60 / 2 and its left 300 - 200 / 2.
    EXPECT_DOUBLE_EQ(text->bounds().top, 270);
    EXPECT_EQ(text->bounds().left, 200);
    EXPECT_EQ(text->style().color, engine::kWhite);
    // The shadow lies 3 to the right and 3 below, and comes first in the tree so that the text is
    // drawn over it.
    EXPECT_EQ(tree().front().anchor, (Vec2{303, 303}));
    EXPECT_EQ(tree().front().object, engine::Handle<engine::Object>(shadow));
}

TEST_F(Objects, ABubbleRisesUntilItIsOutOfSightAndStartsAgain) {
    kit::Bubbles none(0, stage());
    // An empty set must bear an update.
    none.Update();
    kit::Bubbles bubbles(1, stage());
    const auto bubble = tree().front().object;
    EXPECT_EQ(bubble->y, 850);

    const double x = bubble->x;
    bubbles.Update();
    // The speed differs from bubble to bubble, so it is measured from the first rise.
    const double speed = 850 - bubble->y;
    bubbles.SpeedUp();
    bubbles.SpeedUpWater();
    EXPECT_DOUBLE_EQ(bubble->x, x - 2 * speed - 0.6);

    // One step short of the upper limit: the next update lands exactly on -18, and only the one
    // after starts again from 850.
    bubble->y = -18 + speed;
    bubbles.Update();
    EXPECT_EQ(bubble->y, -18);
    bubbles.Update();
    EXPECT_EQ(bubble->y, 850);
}

TEST_F(Objects, TheBackgroundsCopiesLeapfrog) {
    const struct {
        const char* picture;
        const char* orientation;
        double speed;
        Vec2 start, first, second;
    } cases[] = {
        {"kit/sea.png", "horizontal", -2, {0, 30}, {-2, 30}, {639, 30}},
        {"kit/sea.png", "", 2, {0, 958}, {0, -959}, {0, 0}},
        {"gui/background@2x.png", "horizontal", -2, {0, 0}, {-2, 0}, {1279, 0}},
        {"gui/background@2x.png", "vertical", 2, {0, 1918}, {0, -1921}, {0, 0}},
    };
    for (const auto& c : cases) {
        kit::Parallax background(stage());
        // Updating before there is a picture must do no harm.
        background.Update();
        background.Create(std::string("data/graphic/") + c.picture);
        background.Orientation(c.orientation);
        background.SetSpeed(c.speed);
        background.SetPosition(c.start);
        background.Update();
        EXPECT_EQ(tree()[0].anchor, c.first) << c.picture << c.orientation;
        EXPECT_EQ(tree()[1].anchor, c.second) << c.picture << c.orientation;
    }
}

TEST_F(Objects, SquadsStartAlikeAndReleaseOneMoreThanAsked) {
    kit::Squad squad(stage(), kCan, 5);
    kit::Squad twin(stage(), kCan, 5);
    // Two squads built alike get the same places, so the scatter is repeatable.
    EXPECT_EQ(squad.members()[4].img().x, twin.members()[4].img().x);
    const auto outAfter = [&](int n) {
        squad.Release(n);
        return std::ranges::count(squad.members(), Status::released, &kit::Member::GetStatus);
    };
    // The list is evaluated from left to right on one squad. Release(n) brings the total out to n
    // + 1 rather than adding to it, and stops at the five there are.
    EXPECT_THAT((std::vector{outAfter(0), outAfter(0), outAfter(2), outAfter(99)}), ElementsAre(1, 1, 3, 5));

    kit::Squad nobody(stage(), kCan, 0);
    nobody.Release(3);
    nobody.Move("up-down");
}

TEST_F(Objects, AMemberWaitsAgainOnceItIsOutOfPlay) {
    const struct {
        const char* direction;
        Vec2 from, to;
        Status status;
    } cases[] = {
        {"up-down", {0, 896}, {0, 899}, Status::released},   {"up-down", {0, 898}, {0, 901}, Status::waiting},
        {"donw-up", {0, -89}, {0, -92}, Status::waiting},    {"down-up", {0, 50}, {0, 50}, Status::released},
        {"left-right", {717, 0}, {720, 0}, Status::waiting}, {"right-left", {-76, 0}, {-79, 0}, Status::released},
        {"right-left", {-77, 0}, {-80, 0}, Status::waiting},
    };
    kit::Squad squad(stage(), kCan, 2);
    kit::Member& member = squad.members()[0];
    member.SetSpeed(3);
    for (const auto& c : cases) {
        // Sends the member out again, since the case before may have left it waiting.
        squad.Release(0);
        member.SetImagePosition(c.from);
        squad.Move(c.direction);
        EXPECT_EQ(member.img().position(), c.to) << c.direction;
        EXPECT_EQ(member.GetStatus(), c.status) << c.direction;
    }
    member.Debug();
    EXPECT_EQ(console().back(), "=> X:-80 Y:0 Status:0");
    // The second member was never released, so it has kept its starting place.
    EXPECT_EQ(squad.members()[1].img().y, -100);

    // Far below the screen a move puts the member back at its starting height.
    member.SetImagePosition({0, 1049});
    member.Move("up-down");
    EXPECT_EQ(member.img().y, -100);
}

}  // namespace
