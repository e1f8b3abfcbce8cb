#pragma once

#include "assets/world/plot.hpp"

// What grows, lies or flows beside the road.
namespace assets {

constexpr Tone kLeafTone{hex(0x9BE052), hex(0x1F7A38)};
constexpr Tone kStoneTone{hex(0xD3D8E0), hex(0x667086)};
constexpr Tone kWaterTone{hex(0x6FDDF2), hex(0x1C86D6)};

void tree(Plot& plot, Point at, double radius, Tone leaves = kLeafTone);
void pine(Plot& plot, Point at, double radius, Tone needles, Tone tips);
void palm(Plot& plot, Point at, double radius);
void deadTree(Plot& plot, Point at, double radius, Colour bark);
void barrelCactus(Plot& plot, Point at, double radius);
void agave(Plot& plot, Point at, double radius);
void rock(Plot& plot, Point at, double radius, Tone tone = kStoneTone);
/// A hill that rises in steps to a flat top.
void terraces(Plot& plot, Point at, Point radii, int steps, Tone tone);
void crystals(Plot& plot, Point at, double radius, Tone tone);
void pool(Plot& plot, const Path& shape, Colour bank, Tone water = kWaterTone);

}  // namespace assets
