#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

struct sf_private_tag;

namespace host {

/// A mono or stereo sound file, open for decoding.
class SoundFile {
public:
    static std::optional<SoundFile> open(const std::filesystem::path& path);

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    /// In all channels together.
    std::size_t samples() const { return frames_ * channels_; }
    double seconds() const { return static_cast<double>(frames_) / sampleRate_; }

    /// Decodes the next samples, and gives the part of `buffer` that they fill. A loop goes on from the start.
    std::span<float> read(std::span<float> buffer, bool loop);

private:
    struct Closer {
        void operator()(sf_private_tag* file) const;
    };

    SoundFile() = default;

    std::unique_ptr<sf_private_tag, Closer> file_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace host
