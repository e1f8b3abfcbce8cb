/*
 * Reads a PNG through libpng into a strip of at most 32 rows that moves down the picture. The
 * constructor reads the header and sets up the conversion to four channels of 8 bits, and each
 * `next` carries the last rows over and decodes fresh ones below them. An error in libpng jumps to
 * the `setjmp` of the method that is running, so `readHeader` and `readRow` each set their own.
 */
#include "host/video/pngStrips.hpp"

#include <algorithm>

#include <png.h>

namespace host {
namespace {

constexpr int kNewRows = 30;
constexpr int kSharedRows = 2;

// libpng reports an error by jumping back to `setjmp`, so no object with a destructor may live in between.
void jumpBack(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void ignore(png_structp /*png*/, png_const_charp /*warning*/) {}

}  // namespace

PngStrips::PngStrips(const std::filesystem::path& file)
    : file_(std::fopen(file.c_str(), "rb")),
      png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignore)),
      info_(png_create_info_struct(png_)) {
    if (file_ && info_) readHeader();
}

PngStrips::~PngStrips() {
    png_destroy_read_struct(&png_, &info_, nullptr);
}

void PngStrips::readHeader() {
    if (setjmp(png_jmpbuf(png_))) return;
    png_init_io(png_, file_.get());
    png_read_info(png_, info_);
    // Interlaced rows come in several passes over the whole picture, which a strip cannot hold.
    if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) return;
    png_set_expand(png_);
    png_set_scale_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png_, info_);
    // The size is set last, so any failure above leaves it 0 and `finished` is true from the
    // start.
    width_ = static_cast<int>(png_get_image_width(png_, info_));
    height_ = static_cast<int>(png_get_image_height(png_, info_));
}

bool PngStrips::readRow(Pixel& first) {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_row(png_, reinterpret_cast<png_bytep>(&first), nullptr);
    return true;
}

bool PngStrips::next() {
    if (finished()) return false;
    const int shared = std::min(kSharedRows, strip_.height());
    const int fresh = std::min(kNewRows, height_ - bottom_);
    // A picture of 70 rows comes in strips of 30, 32 and 12 rows, which start at rows 0, 28 and
    // 58.
    strip_ = shared == 0 ? Bitmap(width_, fresh) : strip_.cut({0, strip_.height() - shared, width_, shared + fresh});
    for (int row = shared; row < strip_.height(); ++row) {
        if (!readRow(strip_.at(0, row))) return false;
    }
    // A damaged row returns before this, so `finished` stays false and tells damage from the end.
    bottom_ += fresh;
    return true;
}

}  // namespace host
