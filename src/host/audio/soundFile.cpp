/*
 * Reads sound files through libsndfile as float samples, with the channels interleaved. The handle
 * closes with its owner.
 */
#include "host/audio/soundFile.hpp"

#include <sndfile.h>

namespace host {

void SoundFile::Closer::operator()(SNDFILE* file) const {
    sf_close(file);
}

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& path) {
    SF_INFO info{};
    SoundFile sound;
    sound.file_.reset(sf_open(path.c_str(), SFM_READ, &info));
    // A file of unknown or no length is refused, since callers size buffers and durations by it.
    if (!sound.file_ || info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) return std::nullopt;
    sound.channels_ = info.channels;
    sound.sampleRate_ = info.samplerate;
    sound.frames_ = info.frames;
    return sound;
}

std::span<float> SoundFile::read(std::span<float> buffer, bool loop) {
    std::size_t filled = 0;
    const auto readOn = [&] {
        // The count is in samples, so the buffer must hold whole frames.
        const sf_count_t count = sf_read_float(file_.get(), buffer.data() + filled, std::ssize(buffer.subspan(filled)));
        filled += count;
        return count > 0;
    };
    readOn();
    while (loop && filled < buffer.size()) {
        // A 3000-sample loop fills 8192 as 3000, 3000 and 2192. A rewind that yields nothing ends
        // the loop, which would otherwise spin forever.
        if (sf_seek(file_.get(), 0, SEEK_SET) != 0 || !readOn()) break;
    }
    return buffer.first(filled);
}

}  // namespace host
