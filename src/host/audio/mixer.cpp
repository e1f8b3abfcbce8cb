/*
 * Turns the game's channel numbers into voices of an output and remembers what each channel was
 * last told. Calls for a channel outside the range are ignored, and pitch and volume are limited
 * here, so the output gets only checked values. Paths are looked up once and then kept.
 */
#include "host/audio/mixer.hpp"

#include <algorithm>

namespace host {
namespace {

// The lowest pitch is above zero because an output may divide a sound's length by it.
constexpr double kLowestPitch = 0.01;
constexpr double kHighestPitch = 10;

std::optional<std::size_t> voiceOf(int channel) {
    if (channel < engine::Audio::kFirstChannel || channel > engine::Audio::kLastChannel) return std::nullopt;
    return channel - engine::Audio::kFirstChannel;
}

/// Like std::clamp, but what is not a number becomes `low`.
double limited(double value, double low, double high) {
    return value > low ? std::min(value, high) : low;
}

}  // namespace

Mixer::Mixer(std::unique_ptr<AudioOutput> output, const engine::Files& files, Journal& journal)
    : output_(std::move(output)), files_(files), journal_(journal) {}

void Mixer::load(std::string_view path) {
    // A path that was not found is an empty one here, so it fails to load and is reported like an
    // unreadable file.
    if (!output_->load(locate(path).second)) journal_.reportMissing(path);
}

void Mixer::play(int channel, std::string_view path, const engine::Playback& playback) {
    const auto voice = voiceOf(channel);
    if (!voice) return;
    journal_.note(playback.stream ? "music" : "sound", {{"file", path}});

    const auto& [name, file] = locate(path);
    Channel& state = channels_[*voice];
    // The volume outlives the sound, while the pause does not. The channel's path is a view of the
    // key in located_, which stays valid because map entries do not move and none are erased.
    state = {name, playback, state.volume};
    state.playback.pitch = limited(playback.pitch, kLowestPitch, kHighestPitch);
    // The voice must be idle before it is given another sound, as OpenAL refuses a new buffer on a
    // playing source.
    output_->stop(*voice);
    if (!output_->play(*voice, file, state.playback)) journal_.reportMissing(path);
}

void Mixer::stop(int channel) {
    const auto voice = voiceOf(channel);
    if (!voice) return;
    channels_[*voice] = {.volume = channels_[*voice].volume};
    output_->stop(*voice);
}

void Mixer::setPaused(int channel, bool paused) {
    const auto voice = voiceOf(channel);
    // An idle voice cannot be paused ahead of its next sound.
    if (!voice || !output_->active(*voice) || channels_[*voice].paused == paused) return;
    channels_[*voice].paused = paused;
    output_->setPaused(*voice, paused);
}

bool Mixer::active(int channel) const {
    const auto voice = voiceOf(channel);
    return voice && output_->active(*voice);
}

void Mixer::setVolume(int channel, double volume) {
    const auto voice = voiceOf(channel);
    if (!voice) return;
    channels_[*voice].volume = limited(volume, 0, 1);
    output_->setVolume(*voice, channels_[*voice].volume);
}

double Mixer::volume(int channel) const {
    const auto voice = voiceOf(channel);
    return voice ? channels_[*voice].volume : 0;
}

const Mixer::Located::value_type& Mixer::locate(std::string_view path) {
    const auto known = located_.find(path);
    if (known != located_.end()) return *known;
    // A failed lookup is kept too, as an empty path, so a file that appears later is not noticed.
    return *located_.emplace(path, files_.path(engine::Folder::resources, path).value_or("")).first;
}

}  // namespace host
