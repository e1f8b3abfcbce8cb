#pragma once

namespace race {

// The sizes of these pictures are rules of the game too.
inline constexpr const char* kOilPicture = "data/graphic/road/oil.png";
inline constexpr const char* kWaterPicture = "data/graphic/road/water.png";
inline constexpr const char* kFuelPicture = "data/graphic/road/fuel.png";
inline constexpr const char* kHeartPicture = "data/graphic/gui/heart.png";

}  // namespace race
