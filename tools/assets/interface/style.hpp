#pragma once

#include "assets/canvas.hpp"

// The look that buttons, icons and pick-ups share: lit from the top left, with a dark outline and a highlight.
namespace assets {

/// The lit and the shaded end of one material.
struct Tone {
    Colour lit, shaded;

    Linear over(Box box) const;
};

constexpr Colour kOutline = hex(0x080D21);
constexpr Colour kDropShadow = hex(0x02040F, 0.5);

constexpr Tone kNightTone{hex(0x1F3A70), hex(0x0E1630)};
constexpr Tone kBlueTone{hex(0x1E88FF), hex(0x0B57C9)};
constexpr Tone kRedTone{hex(0xFF3B3B), hex(0xB5121B)};
constexpr Tone kGreenTone{hex(0x45D95F), hex(0x12903A)};
constexpr Tone kGoldTone{hex(0xFFDF5E), hex(0xF29A0E)};
constexpr Tone kSteelTone{hex(0xFFFFFF), hex(0xB4C1D9)};

/// A light line inside the shape's upper left edges, and a dark one inside its lower right.
void bevel(Canvas& canvas, const Path& shape, double depth);
/// The shape as a solid thing: outlined, shaded and bevelled.
void emboss(Canvas& canvas, const Path& shape, Tone tone, double outline = 1.5);
/// A white symbol, raised from the button that it stands on.
void symbol(Canvas& canvas, const Path& shape, double rise = 2);
/// A four-pointed glint.
void glint(Canvas& canvas, Point at, double radius);
/// Every other square of a board whose top left corner is the origin.
Path chequers(int columns, int rows, double side);

}  // namespace assets
