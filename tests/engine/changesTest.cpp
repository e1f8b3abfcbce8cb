/*
 * Compares pairs of draw lists and checks which parts of the surface are reported as changed.
 * Squares are turned into lists by the tessellator, and Changes then gives either separate boxes
 * or the verdict that the whole surface changed, along with the number of leading pieces that
 * stayed the same.
 */
#include <gmock/gmock.h>

#include "engine/paint/changes.hpp"
#include "engine/paint/tessellator.hpp"

namespace engine {
namespace {

using testing::UnorderedElementsAreArray;

constexpr Size kSurface{200, 100};
constexpr Box kEverywhere{0, 0, 200, 100};

// The two sheets have no content of their own; what tells them apart is that they are different
// objects.
struct Sheet : Texture {};
const Sheet kSheet;
const Sheet kOtherSheet;

/// A square of one colour, drawn as a piece of its own.
struct Square {
    Box box;
    const Texture* texture = &kSheet;
    Box clip = kEverywhere;
    Blend blend = Blend::normal;
};

DrawList listOf(std::initializer_list<Square> squares) {
    Tessellator tessellator;
    for (const Square& square : squares) {
        // Calling use before each quad sets the square's own texture, blend and clip, which is
        // what lets a case vary one of them alone.
        tessellator.use(square.texture, square.blend, square.clip);
        tessellator.quad({}, square.box, {0, 0, 1, 1}, kWhite);
    }
    return tessellator.list();
}

TEST(Changes, OnlyTheBoxesAroundWhatDiffersChange) {
    constexpr Box a{2, 2, 8, 8};
    // The fractions test the widening: 10.5 goes down to 10 and then 9, and 20.2 goes up to 21 and
    // then 22.
    constexpr Box b{10.5, 10.5, 20.2, 20.2};
    constexpr Box c{150, 60, 160, 70};
    constexpr Box d{40, 40, 50, 50};
    // A box widens to whole pixels and one more all round.
    constexpr Box aroundB{9, 9, 22, 22};
    const struct {
        const char* what;
        DrawList before, after;
        // In the moved case the old place widens to 9 to 22 across and the new one to 11 to 24.
        // They overlap, so one box from 9 to 24 is expected. Boxes are also cut at the clip and at
        // the surface edge, and a square wholly outside its clip changes nothing.
        std::vector<Box> changed;
        std::size_t firstChanged;  ///< How many pieces both begin with that are the same.
    } cases[] = {
        {"nothing", listOf({{a}, {b}, {c}}), listOf({{a}, {b}, {c}}), {}, 3},
        {"moved", listOf({{a}, {b}, {c}}), listOf({{a}, {{12.5, 10.5, 22.2, 20.2}}, {c}}), {{9, 9, 24, 22}}, 1},
        {"removed among others", listOf({{a}, {b}, {d}, {b}, {c}}), listOf({{a}, {c}}), {aroundB, {39, 39, 51, 51}}, 1},
        {"added on top", listOf({{a}}), listOf({{a}, {b}}), {aroundB}, 1},
        {"in another texture", listOf({{a}, {b}}), listOf({{a}, {b, &kOtherSheet}}), {aroundB}, 1},
        {"added light", listOf({{a}, {b}}), listOf({{a}, {b, &kSheet, kEverywhere, Blend::additive}}), {aroundB}, 1},
        {"clipped otherwise", listOf({{b}}), listOf({{b, &kSheet, {0, 0, 15, 100}}}), {aroundB}, 0},
        {"cut by its clip", listOf({}), listOf({{b, &kSheet, {0, 0, 15, 15}}}), {{9, 9, 15, 15}}, 0},
        {"out of its clip", listOf({}), listOf({{b, &kSheet, {100, 0, 200, 100}}}), {}, 0},
        {"past the edge", listOf({}), listOf({{{190, 90, 260, 130}}}), {{189, 89, 200, 100}}, 0},
        {"drawn later", listOf({{b}, {c}}), listOf({{c}, {b}}), {aroundB}, 0},
    };
    for (const auto& [what, before, after, changed, firstChanged] : cases) {
        Changes changes;
        changes.find(before, after, kSurface);
        EXPECT_FALSE(changes.whole()) << what;
        EXPECT_EQ(changes.none(), changed.empty()) << what;
        // The order of the boxes is left open; their edges must match exactly.
        EXPECT_THAT(changes.boxes(), UnorderedElementsAreArray(changed)) << what;
        EXPECT_EQ(changes.firstChanged(), firstChanged) << what;
    }
}

TEST(Changes, ManyChangesFormAFewBoxesAndMostOfTheSurfaceIsWhole) {
    constexpr Box a{2, 2, 8, 8};
    Changes changes;
    Tessellator row;
    row.use(&kSheet, Blend::normal, kEverywhere);
    // Twelve squares of width 4 stand 16 apart. Widened by a pixel they still have gaps of 10
    // between them, so getting six boxes or fewer means that neighbours were joined across the
    // gaps.
    for (int i = 0; i < 12; ++i) row.quad({}, {16.0 * i, 10, 16.0 * i + 4, 14}, {0, 0, 1, 1}, kWhite);
    changes.find(listOf({}), row.list(), kSurface);
    EXPECT_LE(changes.boxes().size(), 6U);
    EXPECT_THAT(changes.boxes(), testing::Each(testing::Field(&Box::top, 9)));
    for (std::size_t i = 0; i < changes.boxes().size(); ++i) {
        for (std::size_t j = i + 1; j < changes.boxes().size(); ++j) {
            // Boxes that overlapped would cover the same pixels twice.
            EXPECT_FALSE(changes.boxes()[i].overlaps(changes.boxes()[j]));
        }
    }

    // The old square covers 0 to 80 and the new one 70 to 130 at full height, together about two
    // thirds of the surface, which counts as whole. The same object is used again, so the boxes of
    // the first search must be gone.
    changes.find(listOf({{a}, {{0, 0, 80, 100}}}), listOf({{a}, {{70, 0, 130, 100}}}), kSurface);
    EXPECT_TRUE(changes.whole());
    EXPECT_THAT(changes.boxes(), testing::IsEmpty());
    EXPECT_EQ(changes.firstChanged(), 1U) << "the first piece is drawn as before";
}

}  // namespace
}  // namespace engine
