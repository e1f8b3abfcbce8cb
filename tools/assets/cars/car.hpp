#pragma once

#include "assets/cars/designs.hpp"

namespace assets {

enum class Trim { stock, striped, tuned, race };

/// One version of one model, with the measures that its parts are fitted to.
class Car {
public:
    /// `number` counts from 1 in the shop's order. It is the racing number, and picks among the liveries.
    Car(const CarDesign& design, int number, Trim trim);

    /// Half the body's width at `y`.
    double halfAt(double y) const;
    double nose() const;
    double tail() const;
    bool has(Kit kit) const;

    const CarDesign& design;
    const Cabin& cabin;
    const int number;
    const Trim trim;
    const Colour paint, accent;
    const Path body;
};

constexpr Colour kCarInk = hex(0x0B0F1E);
constexpr Colour kCarbon = hex(0x252A38);
constexpr Colour kChrome = hex(0xD5DDEA);

/// A shape's points in order round it, given those of its right half.
std::vector<Point> bothSides(std::vector<Point> half);

/// Paint lit from the top left, for a part that fills `box`.
Linear lit(Box box, Colour colour);
/// A part that stands on the body: lit, edged, and casting a small shadow.
void drawRaised(Canvas& canvas, const Path& part, Colour colour);
/// A round bar along `path`.
void drawTube(Canvas& canvas, const Path& path, Colour colour, double width);

// The steps of a drawing, from the ground up. All draw about x = 0.
void drawChassis(Canvas& canvas, const Car& car);
void drawBody(Canvas& canvas, const Car& car);
void drawCabin(Canvas& canvas, const Car& car);
void drawKit(Canvas& canvas, const Car& car);

/// The paint and its pattern over the whole picture: clip it to a panel.
void drawLivery(Canvas& canvas, const Car& car);
/// The racing number, on the race version only.
void drawRoundel(Canvas& canvas, const Car& car, double y, double radius);

}  // namespace assets
