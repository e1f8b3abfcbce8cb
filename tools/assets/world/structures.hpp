#pragma once

#include "assets/world/plot.hpp"

// What people have put beside the road, in more than one place.
namespace assets {

constexpr Tone kWoodTone{hex(0xD9A562), hex(0x8A5628)};
constexpr Tone kTileTone{hex(0xF5774F), hex(0xA8322B)};

/// A hipped roof whose ridge runs the long way, with a chimney.
void house(Plot& plot, Box box, Tone roof);
void tent(Plot& plot, Box box, Tone cloth);
/// A cone in wedges of two colours: a parasol, a round tent or a turret.
void canopy(Plot& plot, Point at, double radius, Colour first, Colour second);
/// Boards laid across the box.
void decking(Plot& plot, Box box);
void fence(Plot& plot, const std::vector<Point>& posts, Tone tone = kWoodTone);
void campfire(Plot& plot, Point at);
/// Someone's head and shoulders.
void person(Plot& plot, Point at);
/// Spectators under a striped roof; fills the plot.
void grandstand(Plot& plot);
/// One of a handful of gay colours, for shirts and cars.
Colour brightColour(Dice& dice);

}  // namespace assets
