#pragma once

#include <filesystem>

#include "engine/audio.hpp"

namespace host {

inline constexpr std::size_t kVoices = engine::Audio::kLastChannel - engine::Audio::kFirstChannel + 1;

/// Where the mixer's sound goes. Voices count from 0, and every argument has been checked.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Both give false when the file does not read.
    virtual bool load(const std::filesystem::path& file) = 0;
    virtual bool play(std::size_t voice, const std::filesystem::path& file, const engine::Playback& playback) = 0;
    virtual void stop(std::size_t voice) = 0;
    virtual void setPaused(std::size_t voice, bool paused) = 0;
    virtual bool active(std::size_t voice) const = 0;
    virtual void setVolume(std::size_t voice, double volume) = 0;

    /// One frame of game time has passed.
    virtual void advance() = 0;
    /// Holds every voice where it is.
    virtual void setSuspended(bool suspended) = 0;
};

}  // namespace host
