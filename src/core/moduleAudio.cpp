/*
 * Gives the music the first channel and hands each added sound the next one up, so a name leads to
 * a path, a channel and a pitch. Calls that name a sound go through find and do nothing when it is
 * missing. The volume and stop calls for all sounds walk over every channel above the music's,
 * whether or not a sound has been given it. The name of the last music started stays in music_,
 * and PlayMusic compares against it.
 */
#include "core/moduleAudio.hpp"

namespace core {

using engine::Audio;

AudioManager::AudioManager(Audio& audio, engine::Console& console, double soundVolume, double musicVolume)
    : audio_(audio), console_(console) {
    SetSoundVolume(soundVolume);
    SetMusicVolume(musicVolume);
}

void AudioManager::AddSound(std::string name, std::string_view fileName, double pitch) {
    // The counter goes up on every call, even when the name is already known, so replacing a sound
    // moves it to a new channel.
    Sound sound{pathSounds + std::string(fileName), ++lastSoundChannelUsed_, pitch};
    audio_.load(sound.path);
    sounds_.insert_or_assign(std::move(name), std::move(sound));
}

void AudioManager::PlayMusic(std::string_view fileName, bool loop, double pitch) {
    if (fileName == music_) return;
    // Must come before the assignment, because StopMusic clears music_.
    StopMusic();
    music_ = fileName;
    audio_.play(kMusicChannel, pathMusics + music_, {.loop = loop, .pitch = pitch, .stream = true});
}

void AudioManager::PlaySound(std::string_view name, bool loop) {
    if (const Sound* sound = find(name)) {
        audio_.play(sound->channel, sound->path, {.loop = loop, .pitch = sound->pitch});
    }
}

void AudioManager::SetVolume(std::string_view name, double volume) {
    if (const Sound* sound = find(name)) audio_.setVolume(sound->channel, volume);
}

void AudioManager::Pause(std::string_view name) {
    if (const Sound* sound = find(name)) audio_.pause(sound->channel);
}

void AudioManager::Resume(std::string_view name) {
    if (const Sound* sound = find(name)) audio_.resume(sound->channel);
}

void AudioManager::Stop(std::string_view name) {
    if (const Sound* sound = find(name)) audio_.stop(sound->channel);
}

void AudioManager::SetSoundVolume(double volume) {
    for (int channel = kMusicChannel + 1; channel <= Audio::kLastChannel; ++channel) audio_.setVolume(channel, volume);
}

void AudioManager::SetMusicVolume(double volume) {
    audio_.setVolume(kMusicChannel, volume);
}

void AudioManager::PauseMusic() {
    if (audio_.active(kMusicChannel)) audio_.pause(kMusicChannel);
}

void AudioManager::ResumeMusic() {
    if (audio_.active(kMusicChannel)) audio_.resume(kMusicChannel);
}

void AudioManager::StopSound() {
    for (int channel = kMusicChannel + 1; channel <= Audio::kLastChannel; ++channel) audio_.stop(channel);
}

void AudioManager::StopMusic() {
    if (!audio_.active(kMusicChannel)) return;
    music_.clear();
    audio_.stop(kMusicChannel);
}

void AudioManager::StopAll() {
    // Stops the channel directly instead of through StopMusic, so music_ keeps its name.
    audio_.stop(kMusicChannel);
    StopSound();
}

void AudioManager::ShowVolume() const {
    for (int channel = Audio::kFirstChannel; channel <= Audio::kLastChannel; ++channel) {
        console_.print("---- channel:{}  Volume:{}", channel, audio_.volume(channel));
    }
}

const AudioManager::Sound* AudioManager::find(std::string_view name) const {
    const auto found = sounds_.find(name);
    // Points into the map, whose nodes stay put when other sounds are added.
    return found == sounds_.end() ? nullptr : &found->second;
}

}  // namespace core
