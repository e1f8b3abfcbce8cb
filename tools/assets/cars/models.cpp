#include "assets/cars/models.hpp"

namespace assets {
namespace {

// Models of one level cost the same, so each trades top speed against acceleration and brakes.
// clang-format off
constexpr CarModel kModels[] = {
    // name     category acel  brake gear km
    {"Pippin",   1.20, 0.235, 0.230, 4, 150},
    {"Bumble",   1.30, 0.225, 0.215, 4, 150},
    {"Tiko",     1.25, 0.220, 0.240, 4, 160},
    {"Skipper",  1.45, 0.215, 0.200, 4, 170},
    {"Parcel",   1.35, 0.205, 0.235, 4, 160},
    {"Burro",    1.40, 0.220, 0.195, 4, 160},
    {"Alder",    1.55, 0.205, 0.190, 4, 180},
    {"Sandflea", 1.30, 0.245, 0.180, 4, 160},
    {"Linnet",   1.60, 0.210, 0.175, 4, 180},
    {"Vexator",  7.00, 0.470, 0.425, 6, 400},  // the rival: of the top level, so that it is rarely plain traffic too
    {"Zingo",    2.35, 0.275, 0.255, 5, 200},
    {"Tundrel",  2.25, 0.265, 0.285, 5, 190},
    {"Marlow",   2.50, 0.255, 0.245, 5, 210},
    {"Ox",       2.40, 0.280, 0.230, 4, 190},
    {"Duchess",  2.60, 0.250, 0.235, 4, 210},
    {"Brawler",  3.55, 0.315, 0.255, 4, 240},
    {"Gravik",   3.30, 0.325, 0.305, 5, 230},
    {"Legate",   3.50, 0.295, 0.290, 5, 240},
    {"Hotspur",  3.45, 0.335, 0.250, 4, 230},
    {"Kestra",   3.40, 0.305, 0.315, 5, 240},
    {"Rumbler",  4.55, 0.360, 0.295, 5, 270},
    {"Sleet",    4.30, 0.370, 0.345, 6, 260},
    {"Corvane",  4.60, 0.340, 0.320, 5, 280},
    {"Wedgeon",  4.45, 0.355, 0.335, 5, 270},
    {"Aurel",    5.50, 0.390, 0.365, 6, 310},
    {"Stingra",  5.60, 0.385, 0.350, 6, 320},
    {"Sparrow",  5.25, 0.415, 0.390, 5, 290},
    {"Tempesta", 5.45, 0.400, 0.370, 6, 310},
    {"Halcyon",  6.55, 0.430, 0.400, 6, 350},
    {"Mantid",   6.40, 0.445, 0.410, 6, 340},
    {"Vigilo",   6.60, 0.425, 0.395, 6, 360},
    {"Arrowlet", 6.30, 0.450, 0.425, 6, 330},
    {"Solvane",  7.00, 0.460, 0.440, 6, 390},
    {"Tridax",   7.00, 0.465, 0.435, 6, 400},
    {"Zenith",   7.00, 0.470, 0.455, 6, 400},
};
// clang-format on

}  // namespace

std::span<const CarModel> carModels() {
    return kModels;
}

}  // namespace assets
