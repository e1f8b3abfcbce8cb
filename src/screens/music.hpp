/*
 * Gives the screens one set of names for their music files, so that a track is changed here and
 * not in each screen that plays it.
 */
#pragma once

/// The menus' music, by file name.
namespace screens::music {

inline constexpr const char* kTitle = "title_Racing-Menu_v001.mp3";
inline constexpr const char* kHub = "seletor_pista_carro_01_Guitar-Mayhem-4.mp3";
inline constexpr const char* kShop = "seletor_pista_carro_02_Good-Morning-Doctor-Weird.mp3";
inline constexpr const char* kWin = "race-complete-the-Ice-Cream-Man.mp3";
inline constexpr const char* kLevelUp = "music_08_Snake-Trance_Looping.mp3";

}  // namespace screens::music
