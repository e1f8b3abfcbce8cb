#pragma once

#include <string_view>

namespace engine {

struct Playback {
    bool loop = false;
    double pitch = 1;
    bool stream = false;  ///< Music is read from its file as it plays; anything else is kept in memory.
};

/// Numbered channels, each playing one file at a time. Files are resource paths; one that is missing is reported
/// once and stays silent. A channel outside the range is ignored.
class Audio {
public:
    static constexpr int kFirstChannel = 1;
    static constexpr int kLastChannel = 32;

    virtual ~Audio() = default;

    /// Readies a sound, so that playing it later touches no file.
    virtual void load(std::string_view path) = 0;
    /// Replaces whatever the channel was playing.
    virtual void play(int channel, std::string_view path, const Playback& playback) = 0;
    virtual void stop(int channel) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    /// Playing or paused.
    virtual bool active(int channel) const = 0;

    /// From 0 to 1. It belongs to the channel, and lasts from one sound to the next.
    virtual void setVolume(int channel, double volume) = 0;
    virtual double volume(int channel) const = 0;
};

}  // namespace engine
