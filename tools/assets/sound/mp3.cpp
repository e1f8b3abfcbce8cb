/*
 * Encodes a sound as an MP3 file through libsndfile, which takes the channels interleaved, one
 * sample of each per frame. The channels must be equally long.
 */
#include "assets/sound/mp3.hpp"

#include <stdexcept>

#include <sndfile.hh>

namespace assets::sound {

void writeMp3(const std::filesystem::path& path, const Sound& sound, double compression) {
    Samples interleaved;
    for (std::size_t i = 0; i < sound.front().size(); ++i) {
        for (const Samples& channel : sound) interleaved.push_back(channel[i]);
    }

    SndfileHandle file(path.string(), SFM_WRITE, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III,
                       static_cast<int>(sound.size()), kSampleRate);
    // The mode and the compression level have to be set before the first samples are written.
    int mode = SF_BITRATE_MODE_VARIABLE;
    file.command(SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    file.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    // The count is in samples, not frames. A file that could not be opened is noticed here too, as
    // it accepts no samples.
    if (file.write(interleaved.data(), std::ssize(interleaved)) != std::ssize(interleaved)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + file.strError());
    }
}

}  // namespace assets::sound
