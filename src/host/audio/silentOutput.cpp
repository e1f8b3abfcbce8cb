/*
 * Stands in for a real output by counting frames: play turns a file's length into frames left, and
 * each advance takes one off until the voice is free.
 */
#include "host/audio/silentOutput.hpp"

#include <limits>

#include "engine/config.hpp"
#include "host/audio/soundFile.hpp"

namespace host {

bool SilentOutput::play(std::size_t voice, const std::filesystem::path& file, const engine::Playback& playback) {
    const auto seconds = secondsOf(file);
    if (!seconds) return false;
    // A sound of 3 s at pitch 2 takes 1.5 s of frames.
    const double frames = *seconds / playback.pitch * engine::kFramesPerSecond;
    voices_[voice] = {playback.loop ? std::numeric_limits<double>::infinity() : frames};
    return true;
}

void SilentOutput::advance() {
    for (Voice& voice : voices_) {
        // Infinity less one is still infinity, so a loop never runs out. A count of 2.5 lasts
        // three frames, as 0.5 is still busy.
        if (!voice.paused && voice.framesLeft > 0) --voice.framesLeft;
    }
}

std::optional<double> SilentOutput::secondsOf(const std::filesystem::path& file) {
    if (const auto known = seconds_.find(file); known != seconds_.end()) return known->second;
    const auto sound = SoundFile::open(file);
    if (!sound) return std::nullopt;
    return seconds_[file] = sound->seconds();
}

}  // namespace host
