#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio.hpp"
#include "engine/console.hpp"

namespace core {

/// Plays music by file name on channel 1, and sounds by name, each on a channel of its own: two sounds never cut
/// each other off, and playing one again restarts it. A name that was never added is ignored.
class AudioManager {
public:
    static constexpr const char* pathMusics = "data/audio/musics/";
    static constexpr const char* pathSounds = "data/audio/sounds/";

    AudioManager(engine::Audio& audio, engine::Console& console, double soundVolume, double musicVolume);

    void AddSound(std::string name, std::string_view fileName, double pitch = 1);
    bool HasSound(std::string_view name) const { return find(name) != nullptr; }
    /// Naming the music that was last started changes nothing, even after `StopAll`.
    void PlayMusic(std::string_view fileName, bool loop, double pitch = 1);
    void PlaySound(std::string_view name, bool loop = false);

    void SetVolume(std::string_view name, double volume);
    void Pause(std::string_view name);
    void Resume(std::string_view name);
    void Stop(std::string_view name);

    void SetSoundVolume(double volume);
    void SetMusicVolume(double volume);
    void PauseMusic();
    void ResumeMusic();
    void StopSound();
    void StopMusic();
    void StopAll();
    void ShowVolume() const;

private:
    static constexpr int kMusicChannel = engine::Audio::kFirstChannel;

    struct Sound {
        std::string path;
        int channel;
        double pitch;
    };

    const Sound* find(std::string_view name) const;

    engine::Audio& audio_;
    engine::Console& console_;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::string music_;
    int lastSoundChannelUsed_ = kMusicChannel;
};

}  // namespace core
