/*
 * Picks out one circuit's entry and turns each JSON phase into a core::Phase.
 */
#include "retired/race/clima.hpp"

#include "core/functions/files.hpp"
#include "engine/json.hpp"

namespace retired {

std::vector<core::Phase> loadClima(const engine::Files& files, int circuit) {
    constexpr std::string_view kFile = "data/json/clima.json";
    const engine::Json list = core::LoadJson(files, kFile);

    std::vector<core::Phase> phases;
    // Circuits count from 1 and the array from 0, so circuit 1 reads list[0]. A number out of
    // range leaves phases empty and ends in the throw below.
    if (list.is_array() && circuit >= 1 && circuit <= std::ssize(list) && list[circuit - 1].is_array()) {
        for (const engine::Json& phase : list[circuit - 1]) {
            phases.push_back(
                {.luz = engine::member(phase, "luz") == true, .neblina = engine::member(phase, "neblina") == true});
        }
    }
    if (phases.empty()) throw engine::DataError(kFile, fmt::format("circuit {} needs a list of phases", circuit));
    return phases;
}

}  // namespace retired
