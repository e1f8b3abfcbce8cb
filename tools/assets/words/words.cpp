#include "assets/words/words.hpp"

#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "assets/canvas.hpp"
#include "assets/words/banks.hpp"

namespace assets {
namespace {

constexpr int kSparkleSide = 64;

// One word a line, so that a change to a bank reads well in a diff.
std::string bankFile(const WordBank& bank) {
    std::vector<std::string> entries;
    std::istringstream words{std::string(bank.words)};
    for (std::string word; words >> word;) entries.push_back(fmt::format(R"(  {{"word": "{}"}})", word));
    return fmt::format("{{\"words\": [\n{}\n]}}\n", fmt::join(entries, ",\n"));
}

/// Four rays with hollow flanks, about the origin.
Path glint(double reach) {
    const double waist = reach * 0.07;
    Path path;
    path.moveTo({reach, 0});
    for (const double degrees : {0, 90, 180, 270}) path.quadTo(polar(waist, degrees + 45), polar(reach, degrees + 90));
    return path.close();
}

// All white: the emitter gives each particle its colour.
void sparkle(Canvas& canvas) {
    constexpr double kReach = kSparkleSide / 2.0 - 1;
    canvas.placed({canvas.box().centre()}, [&] {
        canvas.fill(circle({}, kReach),
                    Radial{{}, kReach, {{0, kWhite.alpha(0.8)}, {0.3, kWhite.alpha(0.25)}, {0.8, kWhite.alpha(0)}}});
        canvas.fill(glint(kReach * 0.55).rotated(45), kWhite.alpha(0.7));
        canvas.fill(glint(kReach), kWhite);
    });
}

}  // namespace

void makeWords(const Output& output) {
    for (const WordBank& bank : wordBanks()) {
        output.writeText(fmt::format("db/words{}.json", bank.language), bankFile(bank));
    }
    writePicture(output, "graphic/particule/sparkle.png", {kSparkleSide, kSparkleSide}, sparkle);
}

}  // namespace assets
