/*
 * Plays the mixer's voices through OpenAL, with one source for each voice. Short sounds are
 * decoded whole into buffers that voices share and that are kept until the end; streams are
 * decoded piece by piece into a ring of buffers of the voice's own. play fills the ring, and
 * advance must then be called regularly to refill what has been played. The context has to be
 * current before any source or buffer is made, and must outlive them all.
 */
#include "host/audio/openAlOutput.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

namespace host {
namespace {

// Room for music and an effect to peak together; the limiter rounds off what is louder still.
constexpr float kMasterGain = 0.7F;

// About 1.5 s of stereo music is always decoded ahead, so a slow frame is not heard.
constexpr std::size_t kChunkSamples = 8192;
// 16 chunks of 8192 samples are 131072 samples, or 65536 stereo frames: about 1.49 s at 44100 Hz.
// Mono lasts twice as long.
constexpr std::size_t kRingSize = 16;

ALint property(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

// OpenAL copies the samples, so the caller may reuse their memory at once.
void fill(ALuint buffer, std::span<const float> samples, const SoundFile& file) {
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.sampleRate());
}

/// With no sound card, the system's libraries print a screenful of errors where one console line will do.
ALCdevice* openSoundCardQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // The descriptor itself is redirected, since C libraries write to it directly. This holds for
    // the whole process, so what other threads print meanwhile is lost as well.
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

}  // namespace

/// An open device, with its context current.
class OpenAlOutput::Context {
public:
    /// Null when `device` is, or when it cannot mix.
    static std::unique_ptr<Context> on(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        // There are no echoes, and every voice would set memory aside for them.
        attributes.insert(attributes.end(), {ALC_MAX_AUXILIARY_SENDS, 0});
        // Left to itself, OpenAL colours the sound for headphones to place it in space.
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        // The attributes are pairs closed by a 0, so the caller's list must come without that 0.
        auto context = std::make_unique<Context>(device, attributes.data());
        // On failure the local context is destroyed, and the device is closed with it.
        return context->context_ && alcMakeContextCurrent(context->context_.get()) ? std::move(context) : nullptr;
    }

    Context(ALCdevice* device, const ALCint* attributes)
        : device_(device, alcCloseDevice), context_(alcCreateContext(device, attributes), alcDestroyContext) {}
    // A context should not be current when it is destroyed, and the members go right after this
    // body.
    ~Context() { alcMakeContextCurrent(nullptr); }

    ALCdevice* device() const { return device_.get(); }

private:
    // Declared before the context so that it is destroyed after it: a device cannot close while it
    // still has a context.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context_;
};

std::unique_ptr<OpenAlOutput> OpenAlOutput::onSoundCard() {
    auto context = Context::on(openSoundCardQuietly(), {});
    return context ? std::make_unique<OpenAlOutput>(std::move(context)) : nullptr;
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::inMemory(int sampleRate) {
    // A loopback device has no hardware to take a format from, so layout, sample type and rate
    // must all be given. render relies on the stereo floats chosen here.
    auto context = Context::on(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
    return context ? std::make_unique<OpenAlOutput>(std::move(context)) : nullptr;
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Context> context) : context_(std::move(context)), chunk_(kChunkSamples) {
    alListenerf(AL_GAIN, kMasterGain);
    for (Voice& voice : voices_) {
        alGenSources(1, &voice.source);
        alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // Stereo goes to the speakers as it was mixed.
    }
}

// Sources go before buffers, because a buffer that a source still holds cannot be deleted. The
// shared buffers wait until all the sources are gone. The context is a member, so it is still
// alive here.
OpenAlOutput::~OpenAlOutput() {
    for (const Voice& voice : voices_) {
        alDeleteSources(1, &voice.source);
        alDeleteBuffers(static_cast<ALsizei>(voice.ring.size()), voice.ring.data());
    }
    for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

// The voice must have been stopped first. On failure it is left without a sound, and nothing
// starts.
bool OpenAlOutput::play(std::size_t voice, const std::filesystem::path& file, const engine::Playback& playback) {
    const Name source = voices_[voice].source;
    if (playback.stream) {
        if (!startStream(voices_[voice], file, playback.loop)) return false;
    } else {
        const auto buffer = bufferOf(file);
        if (!buffer) return false;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(*buffer));
    }
    // A stream repeats by decoding from the start again. If its source looped instead, its buffers
    // would never count as played and could not be refilled.
    alSourcei(source, AL_LOOPING, playback.loop && !playback.stream);
    alSourcef(source, AL_PITCH, static_cast<float>(playback.pitch));
    alSourcePlay(source);
    return true;
}

void OpenAlOutput::stop(std::size_t voice) {
    alSourceStop(voices_[voice].source);
    // Taking the buffer away also empties a stream's queue, which frees the ring for the next
    // stream. It works only on a stopped source, hence the order.
    alSourcei(voices_[voice].source, AL_BUFFER, AL_NONE);
    voices_[voice].stream.reset();
}

void OpenAlOutput::setPaused(std::size_t voice, bool paused) {
    auto& [source, ring, stream] = voices_[voice];
    // A stream can be paused just when its source has run dry, and OpenAL then has nothing to
    // pause. The flag keeps advance from starting it again; once it is cleared, the next advance
    // does so.
    if (stream) stream->paused = paused;
    if (paused) {
        alSourcePause(source);
    } else if (property(source, AL_SOURCE_STATE) == AL_PAUSED) {
        // Only a paused source goes on from where it was. Playing one that is already playing
        // would start it over.
        alSourcePlay(source);
    }
}

bool OpenAlOutput::active(std::size_t voice) const {
    const ALint state = property(voices_[voice].source, AL_SOURCE_STATE);
    // A stream counts as active even while its source has run dry, since the next advance can
    // still feed it.
    return voices_[voice].stream || state == AL_PLAYING || state == AL_PAUSED;
}

void OpenAlOutput::setVolume(std::size_t voice, double volume) {
    alSourcef(voices_[voice].source, AL_GAIN, static_cast<float>(volume));
}

void OpenAlOutput::advance() {
    for (Voice& voice : voices_) {
        if (voice.stream && !voice.stream->paused) feed(voice);
    }
}

void OpenAlOutput::setSuspended(bool suspended) {
    if (suspended) {
        alcDevicePauseSOFT(context_->device());
    } else {
        alcDeviceResumeSOFT(context_->device());
    }
}

void OpenAlOutput::render(std::span<float> samples) {
    // OpenAL counts in frames of two samples: a span of 960 asks for 480.
    alcRenderSamplesSOFT(context_->device(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

std::optional<OpenAlOutput::Name> OpenAlOutput::bufferOf(const std::filesystem::path& file) {
    if (const auto known = buffers_.find(file); known != buffers_.end()) return known->second;
    auto sound = SoundFile::open(file);
    if (!sound) return std::nullopt;
    std::vector<float> samples(sound->samples());
    // The entry is made only once the file is open, so a file that failed is tried again next
    // time.
    Name& buffer = buffers_[file];
    alGenBuffers(1, &buffer);
    fill(buffer, sound->read(samples, /*loop=*/false), *sound);
    return buffer;
}

bool OpenAlOutput::startStream(Voice& voice, const std::filesystem::path& file, bool loop) {
    auto sound = SoundFile::open(file);
    // Nothing of the voice has changed yet if the file does not open.
    if (!sound) return false;
    if (voice.ring.empty()) {
        voice.ring.resize(kRingSize);
        alGenBuffers(kRingSize, voice.ring.data());
    }
    voice.stream = Stream{std::move(*sound), loop};
    // A short file leaves part of the ring unused: 20000 samples fill buffers of 8192, 8192 and
    // 3616, and the other 13 are not queued.
    for (const Name buffer : voice.ring) enqueue(voice, buffer);
    return true;
}

// At the end of a file that does not loop there is nothing to read, and the buffer stays out of
// the queue. All voices can share chunk_ because its samples are copied before the next read.
void OpenAlOutput::enqueue(Voice& voice, Name buffer) {
    const auto samples = voice.stream->file.read(chunk_, voice.stream->loop);
    if (samples.empty()) return;
    fill(buffer, samples, voice.stream->file);
    alSourceQueueBuffers(voice.source, 1, &buffer);
}

void OpenAlOutput::feed(Voice& voice) {
    // Asked first: a source that has run dry counts all its buffers as played, and must be rid of them to go on.
    const bool ranDry = property(voice.source, AL_SOURCE_STATE) == AL_STOPPED;
    // The oldest played buffer comes off the front and goes back on at the end with new samples,
    // which keeps the music in order. Near the end of the file the queue shrinks instead.
    for (ALint played = property(voice.source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        Name buffer = 0;
        alSourceUnqueueBuffers(voice.source, 1, &buffer);
        enqueue(voice, buffer);
    }
    // An empty queue means that the file is finished and has been heard to its end; dropping the
    // stream makes the voice inactive.
    if (property(voice.source, AL_BUFFERS_QUEUED) == 0) {
        voice.stream.reset();
    } else if (ranDry) {
        alSourcePlay(voice.source);
    }
}

}  // namespace host
