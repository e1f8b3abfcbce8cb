#include "assets/sound/audio.hpp"

#include <fmt/core.h>

#include "assets/sound/effects.hpp"
#include "assets/sound/mastering.hpp"
#include "assets/sound/mp3.hpp"
#include "assets/sound/performance.hpp"

namespace assets {
namespace {

using namespace sound;

constexpr double kMusicDecibels = -18;  // leaves room for the engine and the effects
constexpr double kMusicCompression = 0.55;
constexpr double kEffectCompression = 0.1;
// The encoder hears silence on either side of a loop, and would ring at a sudden start or end.
// A dip this short is hidden by the first beat.
constexpr double kSeamSeconds = 0.001;

/// Turns a loop so that its seam falls between the two samples that are nearest to silence.
void beginQuietly(Samples& samples) {
    const auto level = [&](std::size_t i) { return std::abs(samples[i - 1]) + std::abs(samples[i]); };
    std::size_t quietest = 1;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (level(i) < level(quietest)) quietest = i;
    }
    std::ranges::rotate(samples, samples.begin() + static_cast<std::ptrdiff_t>(quietest));
}

}  // namespace

void makeSounds(const Output& output) {
    for (Effect& effect : effects()) {
        Sound sound{std::move(effect.samples)};
        master(sound, effect.decibels);
        if (effect.drones) beginQuietly(sound.front());
        writeMp3(output.file(fmt::format("audio/sounds/{}", effect.file)), sound, kEffectCompression);
    }
}

void makeMusic(const Output& output) {
    for (const std::vector<Score>& scores : {menuScores(), raceScores()}) {
        for (const Score& score : scores) {
            Sound sound = perform(score);
            master(sound, kMusicDecibels);
            for (Samples& channel : sound) fadeEnds(channel, kSeamSeconds, kSeamSeconds);
            writeMp3(output.file(fmt::format("audio/musics/{}", score.file)), sound, kMusicCompression);
        }
    }
}

}  // namespace assets
