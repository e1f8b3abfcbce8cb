/*
 * Writes a track file for each circuit plan, then two lists of the circuits in the same order.
 * Turns go from notches to degrees, and the start is shifted to centre the whole track on the
 * screen. A plan that cannot be laid out throws before the lists are written.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "assets/circuits/circuits.hpp"
#include "assets/circuits/track.hpp"

namespace assets {
namespace {

constexpr MapPoint kEditorCentre = {320, 480};

/// Written by hand because fmt prints a straight as "0" where the JSON library prints "0.0" at most points of every
/// lap.
std::string trackText(const Track& track) {
    const CentreLine line = centreLine(track);
    // With bounds of 300 by 200 and a first point at (150, 0), the start comes to (320, 380).
    const MapPoint start = kEditorCentre - line.size / 2.0 + line.points.front();
    std::vector<double> degrees;
    degrees.reserve(track.turns.size());
    for (const int turn : track.turns) degrees.push_back(static_cast<double>(turn) / kNotchesPerDegree);
    const std::vector<double> steps(degrees.size(), track.step);
    return fmt::format("{{\"x\":{},\"y\":{},\"angle\":{},\"fator\":[{}],\"speed\":[{}]}}\n", std::lround(start.real()),
                       std::lround(start.imag()), track.angle, fmt::join(degrees, ","), fmt::join(steps, ","));
}

// "Top 2" gives "top_2". Names that differ just in case or punctuation share an id.
std::string scoreId(std::string_view name) {
    std::string id;
    // The letter is unsigned because std::isalnum is undefined for negative values other than EOF.
    for (const unsigned char letter : name) id += std::isalnum(letter) ? static_cast<char>(std::tolower(letter)) : '_';
    return id;
}

}  // namespace

void makeTracks(const Output& output) {
    nlohmann::ordered_json circuits, names;
    for (const CircuitPlan& plan : circuitPlans()) {
        output.writeText(fmt::format("json/circuit/{}.json", plan.name), trackText(layOut(plan)));
        circuits.push_back({{"track", plan.name}, {"scoreID", scoreId(plan.name)}});
        names.push_back(plan.name);
    }
    output.writeText("json/circuit/circuit2.json", circuits.dump(2) + '\n');
    output.writeText("json/circuit/list.json", names.dump(2) + '\n');
}

}  // namespace assets
