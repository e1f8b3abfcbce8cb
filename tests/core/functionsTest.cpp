/*
 * Exercises the helper functions of core area by area, from texts, numbers and geometry to files,
 * scenes, lives and lettering. The pure functions are compared with literal values. Those that
 * touch the console, files, timers or the stage run on a TestRuntime, whose captured output,
 * settable date and stepped time make the results exact. A test that needs a runtime builds its
 * own, so no state passes from one test to the next.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/functions/angles.hpp"
#include "core/functions/collision.hpp"
#include "core/functions/files.hpp"
#include "core/functions/lettering.hpp"
#include "core/functions/lives.hpp"
#include "core/functions/messages.hpp"
#include "core/functions/scenes.hpp"
#include "core/functions/tables.hpp"
#include "core/functions/texts.hpp"
#include "core/modulePrintR.hpp"
#include "core/raceTime.hpp"
#include "engine/json.hpp"
#include "support/testRuntime.hpp"

namespace core {
namespace {

using engine::Folder;
using engine::Json;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST(Texts, NumbersAndTimes) {
    // Dots group the whole part in threes from the right. The sign and the digits after the
    // decimal point are left alone, and so is a text that is not a number.
    const std::pair<const char*, const char*> grouped[] = {
        {"0", "0"},       {"999", "999"},      {"1000", "1.000"},           {"1234567", "1.234.567"},
        {"-120", "-120"}, {"-1500", "-1.500"}, {"1234.5678", "1.234.5678"}, {"none", "none"}};
    for (const auto& [number, text] : grouped) EXPECT_EQ(StringFormatNumber(number), text);

    EXPECT_EQ(StringFormatNumberWithZeros(42, 5), "00042");
    EXPECT_EQ(RoundPrecision(2.3456, 2), "2.35");
    // Times are in seconds: 10,000 are 2 hours, 46 minutes and 40 seconds. The hours may grow past
    // two digits.
    EXPECT_EQ(raceTimeText(10'000), "02:46:40");
    EXPECT_EQ(raceTimeText(360'000), "100:00:00");
    // Blanks around the number and a missing leading zero are accepted; "inf" and "nan", which the
    // C library's parsers take for numbers, are not.
    EXPECT_EQ(toNumber(" .5 "), 0.5);
    for (const char* text : {"", "1.2.3", "inf", "nan", "12a"}) EXPECT_FALSE(toNumber(text)) << text;
}

TEST(Texts, CuttingAndChanging) {
    // split keeps empty pieces, so an empty text still gives one piece; explode drops them and
    // gives none.
    EXPECT_THAT(split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ","), ElementsAre(""));
    EXPECT_THAT(explode("::a::b"), ElementsAre("a", "b"));
    EXPECT_THAT(explode(""), IsEmpty());
    EXPECT_EQ(Replace("Game Title 2", " ", "_"), "Game_Title_2");
    EXPECT_EQ(Captilization("music") + Captilization("") + Captilization("é"), "Musicé");
    EXPECT_EQ(trim(" \t a b\n"), "a b");
    // Places count from 1: setting place 2 of "000" gives "010", while place 4 lies outside and
    // changes nothing.
    EXPECT_EQ(UpdateBankState(ResetBankState("abc", '0'), 2, '1'), "010");
    EXPECT_EQ(UpdateBankState("000", 4, '1'), "000");
    EXPECT_EQ(CountItensInBankState("0110", '1'), 2);
}

TEST(Numbers, EasingAndHalvesRoundUpward) {
    // The step is (a - b) / divisor, rounded with halves upward: 5 / 10 gives 1, -5 / 10 gives 0
    // and -25 / 10 gives -2.
    const int cases[][4] = {{10, 0, 10, 1},  {5, 0, 10, 1},   {0, 5, 10, 0},
                            {0, 10, 10, -1}, {0, 25, 10, -2}, {7, 7, 8, 0}};
    for (const auto& [a, b, divisor, step] : cases) EXPECT_EQ(easy(a, b, divisor), step) << a << " " << b;
    EXPECT_EQ(nearest(2.5), 3);
    EXPECT_EQ(nearest(-2.5), -2);
}

TEST(Angles, EveryWholeAngleComesBack) {
    // The sine and cosine are inexact, so an angle that was cut instead of rounded could come back
    // one too small.
    for (int angle = 0; angle < 360; ++angle) EXPECT_EQ(CalcAngle({}, polar(angle, 1)), angle);
    // Just below zero the result must be 0, neither negative nor 360.
    EXPECT_EQ(CalcAngle({}, polar(-0.4, 1)), 0);
    EXPECT_EQ(CalcAngle({3, 3}, {3, 3}), 0);
    // The longer side is scaled to the given length and the other follows in proportion: 10 and 5
    // become 2 and 1. Two equal points have no longer side, and give zero.
    EXPECT_EQ(CalcDirection({10, 5}, {}, 2), (Vec2{2, 1}));
    EXPECT_EQ(CalcDirection({0, -8}, {}, 4), (Vec2{0, -4}));
    EXPECT_EQ(CalcDirection({}, {}, 4), Vec2{});
}

TEST(Collision, SegmentsAndCircles) {
    EXPECT_TRUE(LineToLine({0, 0}, {4, 4}, {0, 4}, {4, 0}));
    EXPECT_FALSE(LineToLine({0, 0}, {2, 2}, {0, 4}, {4, 0})) << "they only touch";
    EXPECT_FALSE(LineToLine({0, 0}, {4, 0}, {1, 0}, {5, 0})) << "they are parallel";
    // The centres are 5 apart and the radii add up to 5: circles that just touch do collide,
    // unlike the segments above.
    EXPECT_TRUE(CircleToCircle({0, 0}, 2, {3, 4}, 3));
    // The rectangle is centred on the origin, so its corner lies at (10, 10). That is exactly 5
    // away from (13, 14), but about 5.66 from (14, 14).
    EXPECT_TRUE(CircleToRect({13, 14}, 5, {}, {20, 20}));
    EXPECT_FALSE(CircleToRect({14, 14}, 5, {}, {20, 20})) << "it misses the corner";
    EXPECT_TRUE(LineToCircle({-10, 0}, {0, 0}, {}, 3));
    EXPECT_FALSE(LineToCircle({-10, 0}, {-5, 0}, {}, 3));
}

TEST(Collision, BoxesTurnAndShrink) {
    support::TestRuntime test;
    // Upright, the plank spans x from 35 to 45 and the pole from -5 to 5, so the boxes are apart.
    // Their circles do meet, because the radii add up to 41 and the centres are about 40.1 apart.
    // Turned by 90 degrees, the plank reaches back to x = -10 and crosses the pole.
    const CollisionBox pole{.Width = 10, .Height = 100, .r = 5};
    CollisionBox plank{.position = {40, 3}, .Width = 10, .Height = 100, .r = 36};
    EXPECT_FALSE(Collide(pole, plank));
    EXPECT_TRUE(Collide(test.runtime(), pole, plank, "CircleToCircle"));
    plank.angle = 90;
    EXPECT_TRUE(Collide(pole, plank));
    EXPECT_FALSE(Collide(test.runtime(), pole, plank, "Triangles"));
    plank.reduction_D = 20;
    EXPECT_FALSE(Collide(pole, plank));

    // Asking for "?" prints the help and ends the app.
    Collide(test.runtime(), pole, plank, "?");
    const auto help = test.console();
    ASSERT_EQ(help.size(), 7U);
    EXPECT_EQ(help[1], "# CircleToLine       #");
    EXPECT_TRUE(test.exited());
}

TEST(Tables, AsOneLineAndAsADump) {
    const Json table = Json::parse(R"({"a b": "say \"hi\"", "list": [1, true, "it's\n\"x\""]})");
    // A text with double quotes in it is put in single quotes; if it holds both kinds, it stays in
    // double quotes and the inner ones are escaped. A key that is not a plain name goes in
    // brackets.
    EXPECT_EQ(tostring(table), R"({["a b"]='say "hi"',list={1,true,"it's\n\"x\""}})");
    EXPECT_EQ(tableLength(table), 2);

    support::TestRuntime test;
    printR(test.runtime().console, Json::parse(R"({"id": 7, "to": ["x"]})"));
    EXPECT_THAT(test.console(),
                ElementsAre("  [id] => 7", "  [to] => table: 1 {", "            [1] => x", "          }"));
}

TEST(Messages, FrameAndMemoryNote) {
    support::TestRuntime phone;
    // The memory note belongs to the desktop profile, so it must not show up among the lines of
    // the frame below.
    usedMemory(phone.runtime(), "goToRating", "Start");
    debugMessage(phone.runtime().console, "A", "b");
    EXPECT_THAT(phone.console(), ElementsAre("", "", "", "####[A]" + std::string(47, '#'), "### -----> [b]",
                                             std::string(71, '#'), "", "", ""));

    support::TestRuntime desktop({.profile = host::Profile::desktop});
    usedMemory(desktop.runtime(), "goToRating", "Start");
    EXPECT_THAT(desktop.console().at(1), StartsWith("### [goToRating - Start] >----> Memoria Gasta : ["));
}

TEST(FileHelpers, CopyTellsEachOutcome) {
    support::TestRuntime test;
    engine::Runtime& runtime = test.runtime();
    const auto copy = [&](const char* target, bool overwrite) {
        return copyFile(runtime, "a", Folder::documents, target, Folder::documents, overwrite);
    };
    // The order of the calls matters: at first neither file exists, then both do, and the refused
    // copies leave the target for the last one to overwrite.
    EXPECT_EQ(copy("b", false), CopyResult::noSource);
    createFile(runtime, "a", "new");
    createFile(runtime, "b", "old");
    EXPECT_EQ(copy("b", false), CopyResult::targetExists);
    // The path leads out of the documents folder, so it fails even though overwriting is allowed.
    EXPECT_EQ(copy("../b", true), CopyResult::failed);
    EXPECT_EQ(copy("b", true), CopyResult::copied);
    EXPECT_EQ(LoadJsonFile(runtime.files, "b", Folder::documents), "new");

    deleteFile(runtime, "b");
    EXPECT_FALSE(fileExistInDocumentsDirectory(runtime.files, "b"));
    EXPECT_THROW(fileExists(runtime.files, ""), std::invalid_argument);
}

TEST(SceneHelpers, ClearingStopsEveryonesTimersAndTransitions) {
    support::TestRuntime test;
    engine::Scope service(test.runtime());
    const auto view = test.stage().addGroup();
    const auto inside = view->addGroup()->addCircle(5);
    const auto outside = test.stage().addCircle(5);
    int fired = 0;
    service.after(10ms, [&] { fired += 1; });
    outside->animate({.x = 100});

    // Clearing one view reaches further than the view: the service's pending timer and the
    // transition of `outside` are cancelled too, though neither belongs to it.
    ClearSceneMemory(*view);
    // The timers add 1 and 10, so the sum tells which of them fired: 10 means only the one set
    // after the clearing.
    service.after(10ms, [&] { fired += 10; });
    test.step(60);
    EXPECT_FALSE(inside);
    EXPECT_EQ(outside->x, 0);
    EXPECT_EQ(fired, 10);

    NamedObjects objects{{"coin", test.stage().addCircle(5)}, {"ribbonTextPosition", outside}};
    KillScreenObjects(test.runtime().console, objects);
    EXPECT_EQ(objects.size(), 1U);
    EXPECT_EQ(test.tree().size(), 1U);
}

TEST(SceneHelpers, AnEffectAlwaysTakesOneDraw) {
    engine::Random random(1);
    engine::Random twin(1);
    EXPECT_EQ(EffectRandom(random, {engine::Effect::fade}), engine::Effect::fade);
    // The twin makes one draw by hand. Had EffectRandom made none, or two, for its list of one
    // effect, the two sequences would no longer agree.
    twin.fraction();
    EXPECT_EQ(random.fraction(), twin.fraction());

    std::set<std::string_view> names;
    for (int i = 0; i < 500; ++i) names.insert(nameOf(EffectRandom(random)));
    EXPECT_EQ(names.size(), 20U);
}

TEST(Lives, GrowBackEveryHalfHour) {
    support::TestRuntime test;
    test.platform().device().setDate(10'000);
    // Of the 1,800 seconds that a life takes, 1,000 have passed since 9,000, so 800 are left.
    const Lives waiting = CheckNewLife(test.runtime().device, 9000, 0);
    EXPECT_TRUE(waiting.noLives && !waiting.refilled && waiting.secondsLeft == 800 && waiting.lastTime == 9000);
    // Five half hours fit into 10,000 seconds, yet the lives stop at 3 and the time is set to now.
    const Lives refilled = CheckNewLife(test.runtime().device, 0, 1);
    EXPECT_TRUE(refilled.lives == 3 && refilled.refilled && refilled.lastTime == 10'000);
}

TEST(Lettering, LinesFitAndLettersFollowTheCircle) {
    support::TestRuntime test;
    const TextLines box = TextBox(test.runtime(), "one lap against the clock", {}, 150, engine::kSystemFont, 30);
    EXPECT_THAT(box.lines, ElementsAre("one lap", "against", "the clock"));
    EXPECT_EQ(box.height, 90);

    const auto letters =
        TextOval(test.stage(), "AÇO", {.centre = {100, 100}, .startAngle = 0, .radius = 50, .size = 20, .step = 10});
    // "AÇO" is four bytes but three characters. In steps of 10 around the start angle 0 they stand
    // at 350, 0 and 10 degrees, and the first is turned by 90 more. Zero degrees points right,
    // which puts the second at x = 100 + 50.
    ASSERT_EQ(letters.size(), 3U);
    EXPECT_EQ(letters[0].object->rotation, 350 + 90);
    EXPECT_EQ(letters[1].posX, 150);
    EXPECT_GT(letters[2].posY, 100);
    RemoveTextOval(letters);
    EXPECT_THAT(test.tree(), IsEmpty());
}

}  // namespace
}  // namespace core
