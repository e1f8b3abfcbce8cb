/*
 * Makes the rectangles of each strip once and lays them over the road's strips on every `show`.
 * The constructor sets the widths that stay fixed, while places, heights and the street's width
 * come from the strip. The road needs at least as many strips as the view has segments.
 */
#include "prototypes/roadView.hpp"

namespace prototypes {
namespace {

constexpr double kCentreLineWidth = 10;
constexpr engine::Color kKerbRed{1, 0, 0};

void lay(engine::Rect& rect, const Strip& strip, double x) {
    rect.moveTo({x, strip.top});
    rect.size.height = strip.height;
}

}  // namespace

RoadView::RoadView(engine::Runtime& runtime, int segments, Style style) : Group(runtime), style_(style) {
    constexpr engine::Placement kByTopLeft{.anchorX = 0, .anchorY = 0};
    constexpr engine::Placement kByTop{.anchorY = 0};
    // The farthest strip goes in first, so an index into `strips_` is not a strip's number, and
    // each entry keeps its own.
    for (int number = segments; number >= 1; --number) {
        Pieces& pieces = strips_.emplace_back(Pieces{.number = number});
        if (style.grass) pieces.grass = addRect({engine::kContentWidth, 0}, kByTopLeft, *style.grass);
        pieces.street = addRect({}, kByTopLeft);
        pieces.center = addRect({kCentreLineWidth, 0}, kByTop);
        pieces.left = addRect({style.kerbWidth, 0}, kByTop);
        pieces.right = addRect({style.kerbWidth, 0}, kByTop);
    }
}

void RoadView::show(const Road& road) {
    for (const Pieces& pieces : strips_) show(pieces, road.strip(pieces.number));
}

void RoadView::show(const Pieces& pieces, const Strip& strip) const {
    // Points 0 to 7 are even and 8 to 15 odd. Grass, street and kerbs share this test and change
    // together; the dashes have a length of their own.
    const bool even = strip.inEvenStripe(kStripeLength);
    if (pieces.grass) {
        lay(*pieces.grass, strip, 0);
        pieces.grass->visible = even;
    }
    lay(*pieces.street, strip, strip.left());
    pieces.street->size.width = 2 * strip.halfWidth;
    pieces.street->color = engine::Color::grey(even ? style_.evenGrey : style_.oddGrey);

    lay(*pieces.center, strip, strip.middle);
    pieces.center->visible = strip.inEvenStripe(style_.dashLength);

    lay(*pieces.left, strip, strip.left());
    lay(*pieces.right, strip, strip.right());
    pieces.left->color = pieces.right->color = even ? kKerbRed : engine::kWhite;
}

}  // namespace prototypes
