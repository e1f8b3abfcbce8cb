/*
 * Checks the drawing model of the editor without a scene: a start pose, a list of turns with step
 * lengths, and a pen that follows from them. Loading, tracing and undoing must keep the pen and
 * the stored track in agreement.
 */
#include <gtest/gtest.h>

#include "editor/tracing.hpp"

namespace editor {
namespace {

TEST(Tracing, ThePenSnapsAtTheEndsOfTheCircleButTheFileKeepsTheTurn) {
    struct Case {
        double angle, turn, heading;
    };
    // 358.5 + 3 passes the full circle and becomes 0 rather than 1.5, and 0 - 0.025 becomes 359.
    // The other two stay inside the circle and are plain sums.
    for (const auto [angle, turn, heading] : {Case{358.5, 3, 0}, {0, -0.025, 359}, {356, 3, 359}, {90, -3, 87}}) {
        Tracing tracing;
        tracing.load({.angle = angle, .fator = {turn}, .speed = {0.1}});
        EXPECT_EQ(tracing.pen().heading, heading) << angle;
        EXPECT_EQ(tracing.track().fator.front(), turn);
    }
}

TEST(Tracing, UndoTakesThePenBackAsFarAsTheStart) {
    Tracing tracing;
    tracing.load({.x = 100, .y = 200, .angle = 90, .fator = {0}, .speed = {5}});
    const Pose before = tracing.pen();
    // A heading of 90 points towards larger y, so a step of length 5 goes from 200 to 205.
    EXPECT_NEAR(before.point.y, 205, 1e-6);

    tracing.steer(+1);
    tracing.trace();
    tracing.undo();
    EXPECT_EQ(tracing.pen(), before);
    tracing.undo();
    // The loaded segment is already gone here, so this undo finds nothing and must change nothing.
    tracing.undo();
    EXPECT_EQ(tracing.pen(), (Pose{{100, 200}, 90}));
    EXPECT_EQ(tracing.track(), (core::TrackFile{100, 200, 90}));
}

TEST(Tracing, TheTurnIsBoundedAndComesBackToExactlyStraight) {
    Tracing tracing;
    // A step is 0.025, so 130 of them would give -3.25, and the limit holds the turn at -3.
    for (int i = 0; i < 130; ++i) tracing.steer(-1);
    EXPECT_EQ(tracing.turn(), -3);
    tracing.trace();

    for (int i = 0; i < 120; ++i) tracing.steer(+1);
    // Adding 0.025 a total of 120 times does not land exactly on 0 in binary fractions, so the
    // small rest has to be dropped.
    tracing.dropRemainder();
    EXPECT_EQ(tracing.turn(), 0);

    tracing.load({.fator = {0.5}, .speed = {0.1}});
    EXPECT_EQ(tracing.turn(), 0.5);
    tracing.repeatLastTurn();
    // The turn repeated is the -3 that was traced before loading, not the 0.5 from the loaded
    // track.
    EXPECT_EQ(tracing.turn(), -3);
}

TEST(Tracing, OnceThereIsASegmentTheStartTurnsButNoLongerMoves) {
    Tracing tracing;
    tracing.moveStart({10, 200});
    tracing.trace();
    const Pose pen = tracing.pen();
    tracing.moveStart({99, 300});
    for (int i = 0; i < 358; ++i) tracing.rotateStart();
    EXPECT_EQ(tracing.start(), (Pose{{10, 200}, 358}));
    // Turning the start leaves the pen where the traced segment put it.
    EXPECT_EQ(tracing.pen(), pen);
    // The next turn goes from 358 straight to 0, not to 359.
    tracing.rotateStart();
    EXPECT_EQ(tracing.start().heading, 0);
}

}  // namespace
}  // namespace editor
