#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "assets/world/place.hpp"
#include "assets/world/world.hpp"

namespace assets {
namespace {

constexpr std::size_t kCircuits = 66;
/// A new player's first circuits have nothing to obscure the road.
constexpr std::size_t kClearCircuits = 4;

constexpr std::array kMusic = {
    "music_01_8-Bit-Mayhem.mp3",         "music_02_Arcade-Fantasy.mp3",
    "music_03_Cool-Adventure-Intro.mp3", "music_04_Happy-Trancin-selecao-carro-pista.mp3",
    "music_05_Neon-Runner_Looping.mp3",  "music_06_Quirky-Runner_Looping.mp3",
    "music_07_Trancyvania.mp3",          "music_08_Snake-Trance_Looping.mp3",
};

struct Phase {
    const char* time;
    bool headlights = false;
    bool fog = false;
};

constexpr Phase kDay{"dia"};
constexpr Phase kDawn{"madrugada"};
constexpr Phase kDarkDawn{.time = "madrugada", .headlights = true};
constexpr Phase kAfternoon{"tarde"};
constexpr Phase kNight{.time = "noite", .headlights = true};

constexpr Phase foggy(Phase phase) {
    phase.fog = true;
    return phase;
}

/// Their number shares no factor with the number of places, so a place has other weather each time round.
const std::vector<std::vector<Phase>> kWeathers = {
    {kDay, kAfternoon},   {kDawn, kDay}, {kDay, kAfternoon, kNight},      {kAfternoon, kNight},
    {foggy(kDawn), kDay}, {kDay},        {kNight, kDarkDawn, kDay},       {kDay, foggy(kDay), kDay},
    {kAfternoon},         {kNight},      {kDarkDawn, foggy(kDawn), kDay},
};

std::string fileName(const Place& place, const Prop& prop) {
    return place.name + "_" + prop.name + ".png";
}

/// From the name, so that adding a prop leaves the others as they are.
std::uint64_t seedOf(const std::string& name) {
    std::uint64_t seed = 0;
    for (const unsigned char letter : name) seed = seed * 31 + letter;
    return seed;
}

void writeProps(const Output& output, const Place& place) {
    for (const Prop& prop : place.props) {
        const std::string name = fileName(place, prop);
        writePicture(output, "graphic/road/scenary/2/" + name, Plot::kSize, [&](Canvas& canvas) {
            Plot plot(canvas, place.ground, seedOf(name));
            canvas.placed({canvas.box().centre()}, [&] { prop.draw(plot); });
        });
    }
}

/// `circuit` counts from 0.
std::vector<Phase> weatherOf(std::size_t circuit) {
    return circuit < kClearCircuits ? std::vector{kDay} : kWeathers[(circuit - kClearCircuits) % kWeathers.size()];
}

/// The retired race has headlights and fog, but no time of day.
nlohmann::ordered_json climateOf(std::size_t circuit) {
    nlohmann::ordered_json phases;
    for (const Phase& phase : weatherOf(circuit)) phases.push_back({{"luz", phase.headlights}, {"neblina", phase.fog}});
    return phases;
}

/// A list with each circuit's entry on a line of its own.
std::string circuitTable(const std::function<nlohmann::ordered_json(std::size_t circuit)>& entryOf) {
    std::string table = "[";
    for (std::size_t circuit = 0; circuit < kCircuits; ++circuit) {
        table += (circuit == 0 ? "\n" : ",\n") + entryOf(circuit).dump();
    }
    return table + "\n]\n";
}

/// `circuit` counts from 0. Circuits take the places in turn.
nlohmann::ordered_json sceneryOf(std::size_t circuit, const std::vector<Place>& places) {
    const Place& place = places[circuit % places.size()];
    const std::size_t visit = circuit / places.size();
    const Colour ground = place.ground.mix(place.otherGround, static_cast<double>(visit * 2 % 5) / 4);

    nlohmann::ordered_json entry;
    entry["music"] = kMusic[(circuit + visit) % kMusic.size()];
    for (const double part : {ground.r, ground.g, ground.b})
        entry["backGround"]["rgb"].push_back(std::lround(part * 255));
    for (std::size_t i = 0; i < place.props.size(); ++i) {
        const bool leftOut = visit > 0 && i == visit % place.props.size();
        if (!leftOut) entry["img"].push_back(fileName(place, place.props[i]));
    }
    for (const Phase& phase : weatherOf(circuit)) {
        entry["periodo"].push_back(phase.time);
        entry["luz"].push_back(phase.headlights);
        entry["neblina"].push_back(phase.fog);
    }
    return entry;
}

}  // namespace

void makeScenery(const Output& output) {
    const std::vector<Place> places = {meadow(), forest(), desert(), coast(), snow(), city(), canyon(), volcano()};
    for (const Place& place : places) writeProps(output, place);

    // The retired race fills a billboard that is to stay empty with this.
    writePicture(
        output, "graphic/road/scenary/2/transparente.png", {8, 8}, [](Canvas&) {}, Twin::none);

    output.writeText("json/scenary.json",
                     circuitTable([&](std::size_t circuit) { return sceneryOf(circuit, places); }));
    output.writeText("json/clima.json", circuitTable(climateOf));
}

}  // namespace assets
