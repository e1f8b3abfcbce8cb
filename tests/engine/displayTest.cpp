/*
 * Exercises the display objects on a running stage: order and removal in groups, lifetime, bounds,
 * sprites, particles and text layout. Handles returned by the add methods stay usable after their
 * object is removed, and several tests depend on that. Timed behaviour advances by calls to step,
 * at sixty steps a second, so expected values can be worked out from the number of steps.
 */
#include "engine/emitter.hpp"
#include "engine/engineTest.hpp"
#include "engine/textField.hpp"

namespace engine {
namespace {

using DisplayTest = EngineTest;

TEST_F(DisplayTest, InsertingMovesAnObjectToTheTopOfAGroup) {
    const auto a = stage().addText("a", {});
    const auto group = stage().addGroup();
    const auto inner = group->addGroup();
    inner->addText("b", {});
    const auto c = stage().addText("c", {});
    // The object is already in this group, so inserting it again moves it from the first place to
    // the last instead of adding it twice.
    stage().insert(*a);
    EXPECT_THAT(texts(), ElementsAre("b", "c", "a"));
    // The text c goes below the inner group that holds b, so it is listed before b.
    group->insertAtBack(*c);
    inner->insert(*group);  // Into itself: refused.
    EXPECT_THAT(texts(), ElementsAre("c", "b", "a"));
}

TEST_F(DisplayTest, AHandleToSomethingRemovedDoesNothing) {
    const auto group = stage().addGroup();
    const auto child = group->addText("child", {});
    // This text is marked to survive its group, so it is the one still on the stage at the end,
    // while its sibling goes with the group.
    group->addText("stays", {})->outlivesParent = true;
    group.remove();
    step();

    // From here on, every call goes through a handle whose object is gone. None may crash, log or
    // bring the object back, and adding to the removed group gives an empty handle.
    group.remove();
    stage().insert(*child);
    child->toFront();
    child->animate({.x = 5, .time = 1ms}, logs("transition"));
    child->scope().after(0ms, logs("timer"));
    EXPECT_FALSE(group->addText("late", {}));
    step(2);
    EXPECT_FALSE(child);
    EXPECT_THAT(texts(), ElementsAre("stays"));
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(DisplayTest, AnObjectWhoseListenerHoldsItIsStillFreed) {
    const auto selfHolding = [&] {
        const auto rect = stage().addGroup()->addRect({1, 1});
        // The listener and the timer both hold a handle to the rectangle that owns them. If
        // removal did not drop them, this circle would keep it alive and the weak pointer would
        // not expire.
        rect->onTap([rect] {});
        rect->scope().every(1000ms, [rect] {});
        return rect->weak_from_this();
    };
    const auto removed = selfHolding();
    removed.lock()->remove();
    step();
    EXPECT_TRUE(removed.expired());

    const auto clinging = selfHolding();
    // The second rectangle is not removed by hand and is marked to outlive its parent, so shutting
    // down the runtime is what has to free it.
    clinging.lock()->outlivesParent = true;
    runtime().shutDown();
    step();
    EXPECT_TRUE(clinging.expired());
}

TEST_F(DisplayTest, AWidgetHeldByTheListenersOfItsOwnSignalsIsStillFreed) {
    // This scope belongs to the test and lives longer than the field, so its listeners are not
    // dropped just because the field's own scope ends.
    Scope outliving(runtime());
    const auto watched = [&] {
        const auto field = stage().add<TextField>(Size{100, 40}, TextStyle{});
        outliving.listen(field->ended, [field] {});
        // The field is removed from inside its own signal, so it must stay valid until submit has
        // returned.
        outliving.listen(field->submitted, [field] { field.remove(); });
        field->submit();
        return field->weak_from_this();
    }();
    step();
    EXPECT_TRUE(watched.expired());
}

TEST_F(DisplayTest, BoundsFollowTheAnchorAndEveryGroupAbove) {
    const auto group = stage().addGroup({.x = 100, .y = 200, .scale = 2});
    const auto rect = group->addRect({40, 20}, {.x = 10, .anchorX = 0, .anchorY = 1});
    // The left edge is 100 + 2 * 10 = 120 and the doubled width of 80 ends at 200. The anchor at
    // the bottom puts the lower edge at 200 and the upper one 40 higher, at 160.
    EXPECT_EQ(rect->bounds(), (Box{120, 160, 200, 200}));
    // Local points are measured from the middle of the rectangle, here (160, 180). The offset of
    // (40, -20) halves to (20, -10) because of the scale.
    EXPECT_EQ(rect->contentToLocal({200, 160}), (Vec2{20, -10}));
    group->addLine({-5, 0}, {0, 30});
    // The line spans 90 to 100 across and 200 to 260 down, so it widens the group's box on the
    // left and at the bottom.
    EXPECT_EQ(group->bounds(), (Box{90, 160, 200, 260}));
}

TEST_F(DisplayTest, AMissingPictureIsReportedOnce) {
    for (int i = 0; i < 2; ++i) EXPECT_EQ(stage().addImage("data/none.png")->size, Size{});
    EXPECT_THAT(events(), ElementsAre(host::Event{"missing", {{"file", "data/none.png"}}}));
}

TEST_F(DisplayTest, ASpriteRunsItsSequences) {
    const auto sheet = Sheet::grid(runtime(), "data/none.png", {8, 8}, 4);
    // The first sequence gives no time and so moves on by one frame a step. The second spreads
    // three frames over 100 ms, which is two steps for each, and runs once.
    sheet->sequences = {{.name = "spin", .frames = {2, 4, 3}}, {"once", {1, 2, 3}, 100ms, 1}};
    const auto sprite = stage().addSprite(sheet);
    const auto framesOver = [&](int count) {
        std::string frames;
        for (; count > 0; --count, step()) frames += std::to_string(sprite->frame());
        return frames;
    };

    // Before play is called, the sprite stands on the first frame of the first sequence.
    EXPECT_EQ(framesOver(2), "22");
    sprite->play();
    // A second call while the sprite is playing neither starts over nor doubles the pace: the
    // frames are still 2, 4, 3 and 2 again.
    sprite->play();
    EXPECT_EQ(framesOver(4), "2432");
    sprite->pause();
    sprite->setFrame(5);
    EXPECT_FALSE(sprite->setSequence("none"));
    EXPECT_EQ(framesOver(2), "44");
    sprite->setSequence("once");
    sprite->play();
    // After six steps the sequence is over, and the last frame stays on show.
    EXPECT_EQ(framesOver(9), "112233333");
    EXPECT_FALSE(sprite->playing());
}

TEST_F(DisplayTest, AnEmitterFillsUpThenDiesOutAndLeavesTheGamesDrawsAlone) {
    const auto emitter = stage().add<Emitter>(EmitterParams{
        .maxParticles = 30, .duration = 2, .particleLifespan = {1}, .speed = {60}, .angle = {90}, .yCoordFlipped = -1});
    // After 1.5 seconds emission is still running, and births balance deaths near the limit of 30.
    step(90);
    EXPECT_THAT(emitter->particles().size(), testing::AllOf(testing::Ge(28), testing::Le(30)));
    for (const auto& particle : emitter->particles()) EXPECT_NEAR(particle.position.y, -60 * particle.age, 1e-6);
    // In total 185 steps are a little over 3 seconds: 2 of emission and 1 for the last particle to
    // die. The emitter must then have left the list of animations too.
    step(95);
    EXPECT_THAT(emitter->particles(), IsEmpty());
    EXPECT_EQ(runtime().animations.size(), 0);
    // The first draw from the game's generator still equals that of a fresh one with seed 1, so
    // the emitter took no numbers from it.
    EXPECT_EQ(runtime().random.fraction(), Random(1).fraction());
}

TEST_F(DisplayTest, ABurstShorterThanAFrameStillEmits) {
    // A burst of 0.01 seconds ends before the first step of about 0.017 is over, so testing only
    // at the end of a step whether it is still running would emit nothing.
    const auto burst =
        stage().add<Emitter>(EmitterParams{.maxParticles = 600, .duration = 0.01, .particleLifespan = {1}});
    step(5);
    EXPECT_THAT(burst->particles(), testing::Not(IsEmpty()));
}

TEST_F(DisplayTest, TextWrapsAtSpacesAndCutsOnlyWordsThatCannotFit) {
    // Digits are all as wide, and a row has room for five and a half.
    const double digit = stage().addText("0", {})->width();
    // Spaces at a wrap are dropped, but one after a line break in the source is kept. A break at
    // the end adds an empty row, and a word of twelve digits is cut into 5, 5 and 2.
    const std::pair<std::string, std::vector<std::string_view>> cases[]{
        {"", {""}},
        {"11 22 33", {"11 22", "33"}},
        {"11111   22", {"11111", "22"}},
        {"111  222", {"111", "222"}},
        {"1\n\n 2\n", {"1", "", " 2", ""}},
        {"1 222222222222", {"1", "22222", "22222", "22"}},
    };
    for (const auto& [source, expected] : cases) {
        std::vector<std::string_view> rows;
        for (const auto& row : stage().addText(source, {.wrapWidth = 5.5 * digit})->rows()) rows.push_back(row.text);
        EXPECT_EQ(rows, expected);
    }
    // The width is too small for a single letter, yet each row still gets one. The letter takes
    // two bytes in UTF-8, so a cut by bytes would split it.
    EXPECT_EQ(stage().addText("éé", {.wrapWidth = 1})->rows()[1].text, "é");
}

TEST_F(DisplayTest, TextIsAlignedInItsBoxAndMeasuredAgainWhenChanged) {
    const auto text = stage().addText("1", {.wrapWidth = 200, .align = Align::right});
    const double rowHeight = text->height();
    text->setText("1\n22");
    // The height follows the new text of two rows. The box is centred on the origin and 200 wide,
    // so its right edge, where the rows must end, is at 100.
    EXPECT_EQ(text->localBounds(), Box::centred({200, 2 * rowHeight}));
    for (const auto& row : text->rows()) EXPECT_DOUBLE_EQ(row.topLeft.x + row.width, 100);
}

}  // namespace
}  // namespace engine
