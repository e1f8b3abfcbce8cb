#pragma once

#include "core/scenery.hpp"
#include "core/trackFile.hpp"
#include "game/game.hpp"
#include "race/rules/race.hpp"

namespace race {

/// What the files say of one circuit.
struct Venue {
    int circuit = 1;
    core::Scenery scenery;
    core::TrackFile track;

    /// Throws engine::DataError, naming the file, when no race can be run there.
    static Venue load(const engine::Files& files, const core::Catalogue& catalogue, int circuit);
};

/// The player's present car, entered for a race at the venue. It refers to both arguments.
Entry enter(const game::Game& game, const Venue& venue);

/// No size, for a picture that is missing.
Size pictureSize(engine::Runtime& runtime, std::string_view path);

}  // namespace race
