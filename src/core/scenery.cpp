/*
 * Reads the scenery of circuits from one JSON list, and refuses an entry with a missing or
 * misshapen part by throwing DataError. Both loaders parse the file and leave the checks to
 * sceneryIn, so a circuit gets the same result either way.
 */
#include "core/scenery.hpp"

#include <array>

#include "core/functions/files.hpp"
#include "core/functions/numbers.hpp"
#include "engine/json.hpp"

namespace core {
namespace {

using engine::Json;
using engine::member;

constexpr std::string_view kSceneryFile = "data/json/scenary.json";
constexpr const char* kPropFolder = "data/graphic/road/scenary/2/";
// In the order of Periodo, because the index found here is cast to it: "madrugada" is at 2.
constexpr std::array kPeriodoNames{"dia", "noite", "madrugada", "tarde"};
constexpr std::size_t kMaxPhases = 3;

// An empty list fails too, though all_of alone would accept it.
bool isListOf(const Json& list, bool (Json::*isKind)() const noexcept) {
    return list.is_array() && !list.empty() &&
           std::all_of(list.begin(), list.end(), [&](const Json& entry) { return (entry.*isKind)(); });
}

// A missing or short list means false: a single true in "luz" with two phases lights only the
// first.
bool flagAt(const Json& flags, std::size_t index) {
    return flags.is_array() && index < flags.size() && flags[index] == true;
}

Scenery sceneryIn(const Json& list, int circuit) {
    const auto require = [circuit](bool holds, std::string_view need) {
        if (!holds) throw engine::DataError(kSceneryFile, fmt::format("circuit {} needs {}", circuit, need));
    };
    // Must hold before the entry is taken below; circuits count from 1, the list from 0.
    require(list.is_array() && circuit >= 1 && circuit <= std::ssize(list), "an entry");

    const Json& entry = list[circuit - 1];
    const Json& music = member(entry, "music");
    const Json& rgb = member(member(entry, "backGround"), "rgb");
    const Json& props = member(entry, "img");
    const Json& periodo = member(entry, "periodo");
    require(music.is_string(), "a file name as its \"music\"");
    require(isListOf(rgb, &Json::is_number) && rgb.size() == 3, "three numbers as its \"rgb\"");
    require(isListOf(props, &Json::is_string), "a list of file names as its \"img\"");
    require(isListOf(periodo, &Json::is_string) && periodo.size() <= kMaxPhases, "one to three phases");

    Scenery scenery{.music = music.get<std::string>(), .backGround = SetColor(rgb[0], rgb[1], rgb[2])};
    for (const Json& prop : props) scenery.img.push_back(kPropFolder + prop.get<std::string>());
    for (std::size_t i = 0; i < periodo.size(); ++i) {
        const auto name = std::ranges::find(kPeriodoNames, periodo[i].get<std::string>());
        // Checked before the cast, as the end position would give a value beyond the enum.
        require(name != kPeriodoNames.end(), "\"dia\", \"noite\", \"madrugada\" or \"tarde\" as each phase");
        scenery.phases.push_back({static_cast<Periodo>(name - kPeriodoNames.begin()), flagAt(member(entry, "luz"), i),
                                  flagAt(member(entry, "neblina"), i)});
    }
    return scenery;
}

}  // namespace

Scenery Scenery::load(const engine::Files& files, int circuit) {
    return sceneryIn(LoadJson(files, kSceneryFile), circuit);
}

Numbered<Scenery> Scenery::loadFirst(const engine::Files& files, int circuits) {
    const Json list = LoadJson(files, kSceneryFile);
    Numbered<Scenery> sceneries;
    // One bad entry throws away the whole result; zero circuits give an empty list.
    for (int circuit = 1; circuit <= circuits; ++circuit) sceneries.append(sceneryIn(list, circuit));
    return sceneries;
}

}  // namespace core
