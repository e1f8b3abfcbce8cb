#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "assets/canvas.hpp"
#include "assets/cars/models.hpp"

namespace assets {

struct Scheme {
    Colour paint;
    Colour accent;
};

enum class Top {
    roof,
    open,     ///< a windscreen and two seats
    canopy,   ///< a glass bubble
    cockpit,  ///< one seat, with the driver's helmet in the wind
};

enum class Lamps { none, round, twin, square, slant, popUp, stack };

/// What a model carries in every version.
enum class Kit {
    bed,
    bullBar,
    bumpers,
    cage,
    engine,
    engineGlass,
    fin,
    formulaWings,
    intakes,
    lightPod,
    louvres,
    rails,
    ribs,
    scoop,
    sidePipes,
    spare,
    spikes,
    sunroof,
    surfboard,
    wing,
    wishbones,
};

struct Wheels {
    double front, rear;  ///< y of the axles
    double outside;      ///< x of the tyres' outer walls
    double width = 7, length = 17;
};

struct Cabin {
    /// y of the windscreen's foot, the roof's two ends and the rear window's foot.
    double screen, roofFront, roofBack, tail;
    /// Half the width at `screen` and at `tail`.
    double half, tailHalf;
    /// How far the windscreen bulges forward.
    double bow = 4;
};

/// How a model looks from above, in points: x from its middle, y from the top of its picture.
struct CarDesign {
    std::string_view name;
    /// Of the picture, which is also the car's hit box.
    Size size;
    /// The right half of the body from nose to tail, and how far its corners are rounded off.
    std::vector<Point> hull;
    double rounding;
    Wheels wheels;
    Top top;
    Cabin cabin;
    Lamps lamps;
    Point lampAt;
    std::vector<Kit> kit;
    std::array<Scheme, kCarVersions> schemes;
};

/// Throws if the model has no design.
const CarDesign& carDesign(std::string_view name);

}  // namespace assets
