#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "host/audio/output.hpp"
#include "host/audio/soundFile.hpp"

namespace host {

/// Sound that is heard. OpenAL has one current context for the whole process, so only one may exist at a time.
class OpenAlOutput : public AudioOutput {
    class Context;

public:
    /// Null when the machine has no sound card.
    static std::unique_ptr<OpenAlOutput> onSoundCard();
    /// Mixes only when `render` is called.
    static std::unique_ptr<OpenAlOutput> inMemory(int sampleRate);

    explicit OpenAlOutput(std::unique_ptr<Context> context);
    ~OpenAlOutput() override;

    bool load(const std::filesystem::path& file) override { return bufferOf(file).has_value(); }
    bool play(std::size_t voice, const std::filesystem::path& file, const engine::Playback& playback) override;
    void stop(std::size_t voice) override;
    void setPaused(std::size_t voice, bool paused) override;
    bool active(std::size_t voice) const override;
    void setVolume(std::size_t voice, double volume) override;
    void advance() override;
    void setSuspended(bool suspended) override;

    /// The next samples of an output in memory, left and right in turn.
    void render(std::span<float> samples);

private:
    using Name = unsigned int;  // OpenAL's number for a source or a buffer.

    /// A file that is decoded as it plays, into a ring of buffers.
    struct Stream {
        SoundFile file;
        bool loop = false;
        bool paused = false;
    };

    struct Voice {
        Name source = 0;
        std::vector<Name> ring;  ///< Made for the voice's first stream.
        std::optional<Stream> stream;
    };

    std::optional<Name> bufferOf(const std::filesystem::path& file);
    bool startStream(Voice& voice, const std::filesystem::path& file, bool loop);
    void enqueue(Voice& voice, Name buffer);
    void feed(Voice& voice);

    std::unique_ptr<Context> context_;
    std::array<Voice, kVoices> voices_;
    std::map<std::filesystem::path, Name> buffers_;
    std::vector<float> chunk_;
};

}  // namespace host
