#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/files.hpp"
#include "host/audio/output.hpp"
#include "host/journal.hpp"

namespace host {

/// The game's channels, on an output that is heard or one that is not.
class Mixer : public engine::Audio {
public:
    /// What a channel was last told.
    struct Channel {
        std::string_view path;
        engine::Playback playback;
        double volume = 1;
        bool paused = false;
    };

    Mixer(std::unique_ptr<AudioOutput> output, const engine::Files& files, Journal& journal);

    void load(std::string_view path) override;
    void play(int channel, std::string_view path, const engine::Playback& playback) override;
    void stop(int channel) override;
    void pause(int channel) override { setPaused(channel, true); }
    void resume(int channel) override { setPaused(channel, false); }
    bool active(int channel) const override;
    void setVolume(int channel, double volume) override;
    double volume(int channel) const override;

    const Channel& channel(int number) const { return channels_.at(number - kFirstChannel); }

    /// Call it before anything is played.
    void setOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }
    void advance() { output_->advance(); }
    void setSuspended(bool suspended) { output_->setSuspended(suspended); }

private:
    using Located = std::map<std::string, std::filesystem::path, std::less<>>;

    const Located::value_type& locate(std::string_view path);
    void setPaused(int channel, bool paused);

    std::unique_ptr<AudioOutput> output_;
    const engine::Files& files_;
    Journal& journal_;
    Located located_;  // So that playing a sound again allocates nothing.
    std::array<Channel, kVoices> channels_;
};

}  // namespace host
