/*
 * Effects go to audio/sounds and songs to audio/musics, as MP3s.
 */
#pragma once

#include "assets/output.hpp"

namespace assets {

void makeSounds(const Output& output);
void makeMusic(const Output& output);

}  // namespace assets
