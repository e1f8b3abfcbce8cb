/*
 * Holds the measures and colours that every model is drawn from in one constant table, and hands
 * out a row by name. The measures of a row are fitted to each other, so changing one may mean
 * changing more: the tyres' outer walls, for example, stay inside half the picture's width in each
 * row (24.5 against 26 for Pippin). A row may leave off trailing values, which then take the
 * defaults in designs.hpp: Skipper gets tyres 7 wide and 17 long, and a windscreen bow of 4. The
 * order of the rows has no effect, as lookup goes by name.
 */
#include "assets/cars/designs.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace assets {
namespace {

// Each scheme gives the paint first and the accent second, and the order matters: the livery
// floods the panel with paint and lays its pattern over it in the accent. A wing shows both as
// well. In stock trim its blade takes the paint and its end plates the accent, and in race trim
// the two change places. With these colours that means a red blade between white plates, then a
// white blade between red ones.
constexpr Scheme kRed = {hex(0xE8282F), hex(0xFFFFFF)};
constexpr Scheme kOrange = {hex(0xFF7F11), hex(0xFFF4DE)};
// A pale accent would hardly show on a paint this light, so the accent is dark, as it is in kLime
// and kSand.
constexpr Scheme kYellow = {hex(0xFFCB1F), hex(0x1B2340)};
constexpr Scheme kLime = {hex(0x8FDB28), hex(0x1B2340)};
constexpr Scheme kGreen = {hex(0x17934F), hex(0xFFD84A)};
constexpr Scheme kMint = {hex(0x58DDB5), hex(0xFFFFFF)};
constexpr Scheme kTeal = {hex(0x0FA8B5), hex(0xFFE9B8)};
constexpr Scheme kSky = {hex(0x6CC4FF), hex(0xFF7A1A)};
constexpr Scheme kBlue = {hex(0x1E72F0), hex(0xFFFFFF)};
constexpr Scheme kNavy = {hex(0x2A47A8), hex(0xFFC933)};
constexpr Scheme kViolet = {hex(0x8551E8), hex(0xFFE066)};
constexpr Scheme kCoral = {hex(0xFF7468), hex(0xFFF4DE)};
constexpr Scheme kWine = {hex(0xAD1740), hex(0xF3D9A4)};
constexpr Scheme kCream = {hex(0xF7E6BD), hex(0xC2312F)};
constexpr Scheme kSand = {hex(0xD9AE62), hex(0x4A3320)};
// Inside this unnamed namespace kWhite means a pair of colours, while kit.cpp and livery.cpp use
// the same name for a single colour. The table below sits in the same namespace, so its rows find
// the pair.
constexpr Scheme kWhite = {hex(0xF1F4FA), hex(0xE8282F)};
constexpr Scheme kSilver = {hex(0xB4BFD0), hex(0x1565E0)};
// Neon on black belongs to the rival alone.
constexpr Scheme kShadow = {hex(0x14202E), hex(0x22E6FF)};
// The neon look does not come from these colours. livery.cpp chooses it when a model carries
// Kit::spikes, and then draws the body's edge, the chevrons and the flank wedges in the accent. A
// model without spikes that was given this scheme would get the ordinary pattern of its trim, in
// pink on near-black.
constexpr Scheme kVenom = {hex(0x1A1626), hex(0xFF2BD6)};
// The accent reaches beyond the livery: the rival's spikes and fin are raised parts in the accent
// too, so this green colours them together with the seams.
constexpr Scheme kWraith = {hex(0x16211A), hex(0x8CFF2B)};
// Last in the rival's row, so it belongs to the race version, on which neon() draws four chevrons
// where the stock version has one.
constexpr Scheme kFury = {hex(0x2B1052), hex(0xFF3D9A)};

using enum Kit;

// clang-format off
const std::vector<CarDesign> kDesigns = {
    // name, size
    // hull, rounding
    // wheels, top, cabin, lamps and their place
    // kit, colours of the four versions
    {"Pippin", {52, 98},
     {{13, 3}, {22, 14}, {23, 50}, {23, 84}, {14, 95}}, 14,
     {22, 77, 24.5, 6, 15}, Top::roof, {33, 45, 72, 83, 18, 16, 5}, Lamps::round, {14.5, 12},
     {sunroof}, {kRed, kYellow, kMint, kWhite}},
    {"Bumble", {54, 100},
     {{9, 3}, {22, 7}, {25, 24}, {19, 42}, {19, 60}, {25, 76}, {22, 94}, {8, 97}}, 14,
     {22, 79, 25.5, 6, 15}, Top::roof, {37, 47, 67, 79, 16.5, 13, 4}, Lamps::round, {17, 14},
     {bumpers}, {kYellow, kSky, kOrange, kCream}},
    {"Tiko", {52, 98},
     {{19, 3}, {22, 9}, {22, 90}, {20, 95}}, 4,
     {19, 80, 24.5, 6, 15}, Top::roof, {21, 33, 85, 92, 19, 18.5, 2.5}, Lamps::square, {14.5, 7},
     {ribs}, {kMint, kOrange, kViolet, kBlue}},
    {"Skipper", {54, 102},
     {{10, 2}, {21, 9}, {23.5, 24}, {22, 52}, {24, 80}, {20, 99}}, 9,
     {23, 81, 25.5}, Top::roof, {33, 48, 82, 93, 18.5, 16}, Lamps::slant, {15, 10},
     {}, {kBlue, kWhite, kLime, kRed}},
    {"Parcel", {56, 114},
     {{15, 2}, {23, 8}, {24, 26}, {24, 111}}, 4,
     {21, 90, 26}, Top::roof, {22, 34, 107, 109, 20.5, 21.5, 4}, Lamps::slant, {16, 9},
     {ribs, rails}, {kWhite, kRed, kYellow, kTeal}},
    {"Burro", {56, 112},
     {{20, 4}, {23, 7}, {23, 66}, {25, 70}, {25, 96}, {23, 100}, {23, 109}}, 3,
     {22, 84, 27}, Top::roof, {33, 42, 58, 62, 19, 19, 2.5}, Lamps::square, {16, 8},
     {bed, bumpers}, {kOrange, kGreen, kSky, kRed}},
    {"Alder", {54, 114},
     {{17, 3}, {22.5, 8}, {23, 60}, {22, 106}, {19, 111}}, 5,
     {23, 88, 25}, Top::roof, {37, 48, 99, 108, 19, 17, 3}, Lamps::square, {14.5, 7},
     {rails, surfboard}, {kTeal, kCream, kRed, kBlue}},
    {"Sandflea", {58, 98},
     {{8, 2}, {16, 8}, {16, 28}, {22, 40}, {22, 64}, {15, 74}, {14, 89}}, 6,
     {18, 81, 28, 11, 23}, Top::open, {34, 40, 66, 70, 17, 16.5, 2}, Lamps::round, {10, 9},
     {wishbones, cage, spare}, {kLime, kCoral, kYellow, kSky}},
    {"Linnet", {52, 100},
     {{8, 2}, {20, 8}, {23, 26}, {20, 52}, {23.5, 78}, {19, 95}, {8, 98}}, 14,
     {23, 78, 24.5, 6, 16}, Top::open, {42, 49, 70, 74, 17, 16}, Lamps::round, {14.5, 14},
     {bumpers}, {kCoral, kGreen, kWhite, kViolet}},
    {"Vexator", {60, 116},
     {{3, 9}, {9, 13}, {17, 1.5}, {25, 14}, {27, 33}, {19, 52}, {22, 64}, {28, 76},
      {27, 98}, {23, 110}, {12, 104}}, 1.5,
     {27, 88, 29, 8, 19}, Top::canopy, {36, 50, 66, 80, 13, 7, 9}, Lamps::slant, {18, 17},
     {spikes, intakes, fin}, {kShadow, kVenom, kWraith, kFury}},
    {"Zingo", {56, 100},
     {{14, 2}, {23, 8}, {26, 24}, {22, 40}, {22, 60}, {26, 72}, {26, 88}, {20, 97}}, 6,
     {23, 79, 27.5}, Top::roof, {34, 48, 79, 90, 18.5, 16.5}, Lamps::slant, {16.5, 9},
     {sunroof}, {kLime, kRed, kSky, kYellow}},
    {"Tundrel", {58, 112},
     {{20, 6}, {22, 14}, {26, 16}, {26, 34}, {23, 37}, {23, 70}, {26, 73}, {26, 92}, {23, 95}, {23, 102}}, 2,
     {25, 83, 28.5, 8, 20}, Top::roof, {38, 45, 96, 100, 20, 20, 1.5}, Lamps::round, {15, 11},
     {bullBar, rails, spare}, {kGreen, kSand, kWhite, kOrange}},
    {"Marlow", {54, 112},
     {{14, 2}, {22, 7}, {23.5, 30}, {23.5, 84}, {21, 107}, {12, 110}}, 7,
     {24, 87, 25.5}, Top::roof, {39, 52, 76, 89, 19, 17}, Lamps::twin, {14, 8},
     {sunroof}, {kSilver, kNavy, kRed, kTeal}},
    {"Ox", {60, 116},
     {{20, 6}, {24, 9}, {24, 64}, {28.5, 73}, {28.5, 99}, {24, 106}, {24, 113}}, 4,
     {25, 86, 29.5, 9, 20}, Top::roof, {35, 45, 68, 72, 20, 20, 3}, Lamps::square, {16.5, 10},
     {bed, bullBar, scoop}, {kRed, kSilver, kNavy, kYellow}},
    {"Duchess", {56, 116},
     {{6, 3}, {14, 6}, {21, 2}, {24, 8}, {24, 60}, {23, 92}, {25, 114}, {19, 107}, {8, 109}}, 3,
     {25, 85, 26}, Top::open, {43, 49, 78, 82, 20, 19, 4}, Lamps::twin, {17, 9},
     {bumpers}, {kSky, kCoral, kCream, kViolet}},
    {"Brawler", {58, 114},
     {{4, 2}, {23, 5}, {24, 30}, {22, 56}, {26, 74}, {26, 96}, {23, 111}}, 4,
     {25, 86, 28, 8, 18}, Top::roof, {49, 59, 78, 93, 18.5, 17, 3}, Lamps::twin, {15.5, 8.5},
     {scoop}, {kOrange, kBlue, kViolet, kWhite}},
    {"Gravik", {58, 102},
     {{17, 4}, {21, 10}, {26, 13}, {26, 33}, {22, 36}, {22, 66}, {26.5, 69}, {26.5, 90}, {21, 93}, {20, 99}}, 2,
     {23, 80, 28.5}, Top::roof, {36, 48, 77, 89, 18.5, 16.5, 3}, Lamps::square, {15, 9},
     {lightPod, wing}, {kWhite, kYellow, kBlue, kRed}},
    {"Legate", {56, 116},
     {{9, 2}, {11, 4}, {22, 5}, {24, 12}, {24, 100}, {22, 113}}, 3,
     {24, 91, 26}, Top::roof, {42, 53, 85, 96, 19.5, 18, 3}, Lamps::square, {16.5, 9},
     {bumpers, sunroof}, {kNavy, kSilver, kWine, kCream}},
    {"Hotspur", {58, 104},
     {{7, 3}, {10, 8}, {13, 40}, {19, 48}, {20, 84}, {16, 98}, {6, 101}}, 6,
     {17, 81, 28.5, 9.5, 22}, Top::roof, {50, 56, 77, 83, 16, 15, 1}, Lamps::round, {11.5, 9},
     {wishbones, engine, sidePipes}, {kViolet, kRed, kYellow, kMint}},
    {"Kestra", {54, 104},
     {{9, 2}, {20, 7}, {23, 24}, {21, 50}, {25.5, 76}, {23, 96}, {12, 102}}, 13,
     {24, 79, 26}, Top::roof, {37, 49, 66, 86, 17.5, 12, 5}, Lamps::round, {15.5, 14},
     {louvres}, {kYellow, kSilver, kTeal, kOrange}},
    {"Rumbler", {60, 112},
     {{10, 2}, {22, 6}, {27, 24}, {20, 48}, {21, 62}, {28, 80}, {26, 100}, {14, 110}}, 14,
     {25, 84, 28.5, 9, 19}, Top::open, {55, 61, 80, 84, 16.5, 16}, Lamps::round, {17.5, 14},
     {scoop, sidePipes}, {kBlue, kWine, kSilver, kLime}},
    {"Sleet", {58, 108},
     {{13, 3}, {24, 7}, {26.5, 16}, {26.5, 31}, {22.5, 40}, {22.5, 68}, {26.5, 76}, {26.5, 94}, {22, 105}}, 3,
     {24, 84, 28.5}, Top::roof, {37, 50, 74, 87, 18.5, 16}, Lamps::slant, {17, 10},
     {scoop, wing}, {kSky, kWhite, kOrange, kNavy}},
    {"Corvane", {56, 114},
     {{2, 1.5}, {17, 8}, {24, 20}, {24, 34}, {19.5, 62}, {25.5, 82}, {24, 100}, {14, 110}, {2, 112.5}}, 7,
     {27, 87, 26.5}, Top::roof, {56, 66, 79, 101, 16.5, 7, 4}, Lamps::popUp, {13, 16},
     {sidePipes}, {kWine, kYellow, kWhite, kBlue}},
    {"Wedgeon", {58, 106},
     {{15, 2}, {19, 5}, {22, 40}, {27, 70}, {27, 98}, {23, 103}}, 1.5,
     {24, 82, 27.5}, Top::roof, {29, 48, 64, 70, 17, 17, 2}, Lamps::popUp, {12.5, 13},
     {louvres, intakes}, {kWhite, kLime, kRed, kViolet}},
    {"Aurel", {56, 114},
     {{8, 2}, {20, 6}, {24.5, 24}, {22, 56}, {26, 84}, {23, 106}, {10, 112}}, 13,
     {26, 88, 26.8}, Top::roof, {48, 60, 81, 98, 18, 13, 5}, Lamps::slant, {16, 13},
     {scoop}, {kGreen, kSand, kSilver, kSky}},
    {"Stingra", {58, 112},
     {{2, 2}, {19, 7}, {25, 18}, {25, 34}, {19, 54}, {27, 72}, {27, 100}, {20, 109}, {8, 106}}, 5,
     {25, 85, 28, 8, 18}, Top::roof, {34, 49, 65, 69, 16.5, 14, 6}, Lamps::slant, {17, 14},
     {engineGlass, intakes}, {kRed, kTeal, kYellow, kWhite}},
    {"Sparrow", {56, 100},
     {{7, 2}, {11, 8}, {14, 42}, {18, 54}, {18, 66}, {25, 69}, {25, 92}, {17, 97}}, 5,
     {19, 80, 26, 8.5, 20}, Top::open, {53, 57, 78, 82, 15, 15, 2}, Lamps::round, {11.5, 12},
     {wishbones, sidePipes, scoop}, {kMint, kYellow, kBlue, kCoral}},
    {"Tempesta", {60, 110},
     {{6, 2}, {13, 5}, {22, 4}, {26, 26}, {22, 46}, {24, 58}, {28.5, 70}, {27, 100}, {21, 107}, {12, 103}}, 2,
     {24, 84, 29, 8, 18}, Top::roof, {31, 48, 64, 68, 17.5, 13, 6}, Lamps::slant, {18, 12},
     {louvres, intakes, wing}, {kLime, kOrange, kViolet, kSilver}},
    {"Halcyon", {58, 112},
     {{11, 2}, {24, 8}, {27, 28}, {21, 50}, {27, 72}, {28, 92}, {18, 110}}, 15,
     {26, 84, 28, 8, 18}, Top::canopy, {28, 42, 60, 72, 16, 12, 8}, Lamps::slant, {18.5, 14},
     {intakes, engineGlass}, {kTeal, kWhite, kWine, kSky}},
    {"Mantid", {60, 112},
     {{5, 6}, {11, 11}, {15, 2}, {25, 5}, {27, 34}, {17, 44}, {18, 56}, {27, 68}, {27, 100}, {17, 109}, {7, 102}}, 5,
     {23, 85, 29, 8, 18}, Top::canopy, {35, 47, 62, 76, 12, 7, 8}, Lamps::stack, {21, 13},
     {fin}, {kLime, kSky, kOrange, kRed}},
    {"Vigilo", {58, 116},
     {{8, 4}, {14, 6}, {17, 2}, {26, 4}, {26, 38}, {23, 42}, {26, 48}, {26, 112}}, 4,
     {23, 89, 27.8}, Top::canopy, {34, 46, 60, 72, 12.5, 8, 8}, Lamps::stack, {20.5, 12},
     {fin, wing, intakes}, {kSky, kRed, kWhite, kGreen}},
    {"Arrowlet", {56, 108},
     {{5, 2}, {9, 10}, {12.5, 48}, {13, 70}, {9, 94}, {2, 105}}, 14,
     {20, 84, 27, 9.5, 22}, Top::cockpit, {50, 54, 70, 72, 6.5, 6.5}, Lamps::none, {0, 0},
     {wishbones, sidePipes, scoop}, {kGreen, kSilver, kCoral, kYellow}},
    {"Solvane", {60, 116},
     {{12, 2}, {25, 7}, {28, 28}, {22, 48}, {27, 72}, {28, 90}, {22, 114}, {14, 104}, {4, 108}}, 9,
     {26, 83, 29, 8, 19}, Top::canopy, {28, 44, 64, 86, 14.5, 6, 9}, Lamps::slant, {19, 13},
     {intakes, fin}, {kOrange, kSilver, kBlue, kYellow}},
    {"Tridax", {60, 114},
     {{2, 2}, {7, 22}, {15, 28}, {17, 6}, {24, 4}, {28, 16}, {27, 40}, {16, 48},
      {17, 60}, {27, 68}, {28, 100}, {20, 110}, {8, 104}}, 5,
     {26, 86, 29, 8, 18}, Top::cockpit, {46, 50, 66, 68, 6.5, 6.5}, Lamps::stack, {22.5, 15},
     {fin, wing}, {kViolet, kTeal, kWhite, kRed}},
    {"Zenith", {60, 116},
     {{2.5, 2}, {4.5, 12}, {6.5, 44}, {19, 50}, {20, 66}, {9, 88}, {5, 108}}, 5,
     {29, 92, 29.5, 11, 21}, Top::cockpit, {44, 48, 62, 64, 5, 5}, Lamps::none, {0, 0},
     {wishbones, formulaWings, fin, wing}, {kRed, kSilver, kBlue, kOrange}},
};
// clang-format on

}  // namespace

// The reference points into the table, which lives as long as the program's other static objects,
// so a Car can keep it in `design` without a copy. The table holds vectors and is therefore filled
// while the program starts up. A call from the initialiser of a static object in another source
// file could come before that, so look designs up only once main is running.
const CarDesign& carDesign(std::string_view name) {
    // Searches from the top and compares the name field of each row, so the first of two rows with
    // the same name would win. The match is exact, letter case included: a model added to
    // models.cpp needs a row here that is spelt the same way.
    const auto found = std::ranges::find(kDesigns, name, &CarDesign::name);
    // A missing row stops the run with the model's name in the message, and keeps the end iterator
    // from being dereferenced below. The name becomes a std::string first because `+` cannot join
    // a literal to a string_view.
    if (found == kDesigns.end()) throw std::runtime_error("no design for the car " + std::string(name));
    return *found;
}

}  // namespace assets
