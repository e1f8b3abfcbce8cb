/*
 * Runs the makers that the command line names, or the whole table if it names none. Each maker
 * gets the same Output, which holds the folder to fill. The first exception ends the run with a
 * message and exit code 1, and files written before it stay.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "assets/cars/cars.hpp"
#include "assets/circuits/circuits.hpp"
#include "assets/interface/interface.hpp"
#include "assets/kit/kit.hpp"
#include "assets/languages.hpp"
#include "assets/output.hpp"
#include "assets/prototypes/prototypes.hpp"
#include "assets/sound/audio.hpp"
#include "assets/words/words.hpp"
#include "assets/world/world.hpp"

namespace {

struct Family {
    const char* name;
    void (*make)(const assets::Output&);
};

// The names are also the words the command line accepts, and the makers run in this order.
const std::vector<Family> kFamilies = {
    {"carTable", assets::makeCarTable}, {"cars", assets::makeCars},           {"tracks", assets::makeTracks},
    {"maps", assets::makeMaps},         {"languages", assets::makeLanguages}, {"interface", assets::makeInterface},
    {"road", assets::makeRoad},         {"scenery", assets::makeScenery},     {"sounds", assets::makeSounds},
    {"music", assets::makeMusic},       {"words", assets::makeWords},         {"kit", assets::makeKit},
    {"skyline", assets::makeSkyline},   {"roadside", assets::makeRoadside},   {"rearViews", assets::makeRearViews},
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> known;
    known.reserve(std::size(kFamilies));
    for (const Family& family : kFamilies) known.emplace_back(family.name);

    std::string root = "data";
    // The default, which the parser replaces as soon as a family is named.
    std::vector<std::string> wanted = known;
    CLI::App options("Makes Velgrin's pictures, sounds and tables: the same bytes on every run.");
    options.add_option("--out", root, "The folder to fill")->capture_default_str();
    options.add_option("family", wanted, "What to make; everything by default")->check(CLI::IsMember(known));
    // Returns from main by itself after --help or a wrong argument, before anything is written.
    CLI11_PARSE(options, argc, argv);

    try {
        const assets::Output output(root);
        // Going through the table, not through `wanted`, keeps its order and makes a family once
        // even if it is named twice.
        for (const Family& family : kFamilies) {
            if (std::ranges::find(wanted, family.name) != wanted.end()) family.make(output);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "velgrin-assets: {}\n", error.what());
        return 1;
    }
}
