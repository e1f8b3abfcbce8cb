/*
 * Lists the race music and lets the player hear it: select() marks a row and plays its piece, and
 * a tap then calls keep() to store and save the choice. Ids count from 1 and are the stored value,
 * while kPieces is indexed from 0.
 */
#include "screens/gameSelectMusic.hpp"

#include <array>

namespace screens {
namespace {

struct Piece {
    const char* name;
    const char* file;
};

constexpr std::array<Piece, core::kRaceMusicCount> kPieces{{
    {"1 - Mayhem", "music_01_8-Bit-Mayhem.mp3"},
    {"2 - Fantasy", "music_02_Arcade-Fantasy.mp3"},
    {"3 - Adventure", "music_03_Cool-Adventure-Intro.mp3"},
    {"4 - Happy Trancin", "music_04_Happy-Trancin-selecao-carro-pista.mp3"},
    {"5 - Neon Runner", "music_05_Neon-Runner_Looping.mp3"},
    {"6 - Quirky Runner", "music_06_Quirky-Runner_Looping.mp3"},
    {"7 - Trancyvania", "music_07_Trancyvania.mp3"},
}};

constexpr engine::Size kRow{552, 70};

// The middle of a row: 270 for id 1 and 690 for id 7, inside the panel that runs from 215 to 745.
double rowHeight(int id) {
    return 200 + id * kRow.height;
}

}  // namespace

void SelectMusic::create() {
    background();
    ribbon("MUSIC");
    backTo("gameGarageCars", BackKeys::backOnly);
    panel({24, 215, 616, 745});
    select_ = view().addRoundedRect(kRow, 16, {.x = 320, .alpha = 0.9});
    select_->gradient = game::kBlueFill;

    for (int id = 1; id <= core::kRaceMusicCount; ++id) {
        view().addRect(kRow, {.x = 320, .y = rowHeight(id)}, engine::kClear)->onTap([this, id] {
            select(id);
            keep();
        });
        picture("music", {92, rowHeight(id)}, 0.65);
        label(kPieces[id - 1].name, {140, rowHeight(id) + 2}, 38)->anchorx(0);
    }
    // Opens on the stored choice, which must lie between 1 and kRaceMusicCount, and plays it
    // without saving.
    select(data.musicPlayGameId);
}

void SelectMusic::select(int id) {
    id_ = id;
    select_->y = rowHeight(id);
    playMusic(kPieces[id - 1].file);
}

void SelectMusic::keep() {
    data.musicPlayGameId = id_;
    game.SaveGameData();
}

void SelectMusic::confirm() {
    keep();
    clickTo("gameGarageCars");
}

}  // namespace screens
