#pragma once

#include <cstdio>
#include <filesystem>

#include "host/video/bitmap.hpp"

struct png_struct_def;
struct png_info_def;

namespace host {

/// Decodes a PNG file a few rows at a time. Fresh memory for all of a large picture costs more than decoding it.
class PngStrips {
public:
    explicit PngStrips(const std::filesystem::path& file);
    ~PngStrips();
    PngStrips(const PngStrips&) = delete;
    PngStrips& operator=(const PngStrips&) = delete;

    /// Both are 0 for a file that cannot be read this way: one that is no PNG, or is interlaced.
    int width() const { return width_; }
    int height() const { return height_; }

    /// Moves on to the next strip. False at the end, and when the file is damaged.
    bool next();
    bool finished() const { return bottom_ == height_; }

    /// It starts with the last two rows of the strip before, so that every row comes once with both its neighbours.
    Bitmap& strip() { return strip_; }
    /// The picture's row at which the strip starts.
    int top() const { return bottom_ - strip_.height(); }

private:
    void readHeader();
    bool readRow(Pixel& first);

    Owned<std::FILE, std::fclose> file_;
    png_struct_def* png_;
    png_info_def* info_;
    int width_ = 0;
    int height_ = 0;
    int bottom_ = 0;
    Bitmap strip_;
};

}  // namespace host
