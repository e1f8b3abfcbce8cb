#pragma once

#include <array>
#include <map>
#include <optional>

#include "host/audio/output.hpp"

namespace host {

/// Plays nothing, but a voice stays busy for as much game time as its sound would take.
class SilentOutput : public AudioOutput {
public:
    bool load(const std::filesystem::path& file) override { return secondsOf(file).has_value(); }
    bool play(std::size_t voice, const std::filesystem::path& file, const engine::Playback& playback) override;
    void stop(std::size_t voice) override { voices_[voice] = {}; }
    void setPaused(std::size_t voice, bool paused) override { voices_[voice].paused = paused; }
    bool active(std::size_t voice) const override { return voices_[voice].framesLeft > 0; }
    void setVolume(std::size_t /*voice*/, double /*volume*/) override {}
    void advance() override;
    /// Game time stands still by itself.
    void setSuspended(bool /*suspended*/) override {}

private:
    struct Voice {
        double framesLeft = 0;  ///< Infinite for a loop.
        bool paused = false;
    };

    std::optional<double> secondsOf(const std::filesystem::path& file);

    std::array<Voice, kVoices> voices_;
    std::map<std::filesystem::path, double> seconds_;
};

}  // namespace host
