/*
 * Draws pictures with Cairo and writes them as PNG files. Callers work in points; the canvas
 * scales them to pixels, so the same drawing serves for normal and doubled pictures. Simple shapes
 * go straight onto the context, while blurs and shadows are first drawn on a spare layer, changed
 * pixel by pixel and then laid back. Methods that take steps run them under a temporary state and
 * restore it afterwards. Cairo remembers its first error, so failures while drawing come to light
 * in save.
 */
#include "assets/canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <vector>

#include <png.h>

namespace assets {
namespace {

using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

// Bytes per pixel in Cairo's ARGB32 format.
constexpr int kChannels = 4;
// Three box blurs in a row are close to a Gaussian one.
constexpr int kBlurPasses = 3;
constexpr int kMostCompression = 9;
constexpr unsigned kOpaque = 255;

// Takes over the blank pattern: the result owns it and frees it.
Pattern gradient(cairo_pattern_t* blank, const std::vector<Stop>& stops) {
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(blank, at, c.r, c.g, c.b, c.a);
    return Pattern(blank);
}

Pattern patternOf(const Colour& c) {
    return Pattern(cairo_pattern_create_rgba(c.r, c.g, c.b, c.a));
}

Pattern patternOf(const Linear& p) {
    return gradient(cairo_pattern_create_linear(p.from.x, p.from.y, p.to.x, p.to.y), p.stops);
}

Pattern patternOf(const Radial& p) {
    // The inner circle has radius 0, so stop 0 lies at the centre and stop 1 on the rim.
    return gradient(cairo_pattern_create_radial(p.centre.x, p.centre.y, 0, p.centre.x, p.centre.y, p.radius), p.stops);
}

/// Blurs `count` bytes that lie `step` apart. The end values continue beyond the ends.
void blurLine(unsigned char* first, std::ptrdiff_t step, int count, int radius) {
    // Each pass reads from this copy, because the line is overwritten while the window still needs
    // the old values behind it.
    std::vector<int> values(static_cast<std::size_t>(count));
    const auto value = [&](int i) { return values[static_cast<std::size_t>(std::clamp(i, 0, count - 1))]; };
    const int window = 2 * radius + 1;
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        for (int i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = first[i * step];
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += value(i);
        for (int i = 0; i < count; ++i) {
            // Adding the radius, half the window, rounds to the nearest value. With 0, 255, 0 and
            // radius 1 each sum is 255, and (255 + 1) / 3 turns all three into 85.
            first[i * step] = static_cast<unsigned char>((sum + radius) / window);
            // The window slides by one: the next value enters and the last one leaves, so the cost
            // does not grow with the radius.
            sum += value(i + radius + 1) - value(i - radius);
        }
    }
}

// libpng reports an error by jumping back to `setjmp`, so no object with a destructor may be made in between.
bool writeRows(png_structp png, png_infop info, std::FILE* stream, Size size, int type, png_byte* pixels) {
    // The first return of setjmp is 0 and the writing goes on; an error in any call below comes
    // back here with another value.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, stream);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, kMostCompression);
    png_set_IHDR(png, info, size.width, size.height, 8, type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    const std::ptrdiff_t rowBytes = png_get_rowbytes(png, info);
    for (int y = 0; y < size.height; ++y) png_write_row(png, pixels + y * rowBytes);
    png_write_end(png, info);
    return true;
}

void writeUnfilteredPng(const std::filesystem::path& file, Size size, int type, std::vector<png_byte>& pixels) {
    const Owned<std::FILE, std::fclose> stream(std::fopen(file.c_str(), "wb"));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The checks run from left to right, so writeRows is reached only with an open file and both
    // libpng structures.
    const bool written = stream && info && writeRows(png, info, stream.get(), size, type, pixels.data());
    // Freed before the throw below, so that a failure does not leak them; libpng accepts null
    // pointers here.
    png_destroy_write_struct(&png, &info);
    // Flushing sends out the buffered bytes while an error, such as a full disk, can still be
    // reported. Closing the file through its owner would lose it.
    if (!written || std::fflush(stream.get()) != 0) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// The context is made from the surface, so the class has to declare surface_ before context_.
Canvas::Canvas(Size size, int pixelsPerPoint)
    : size_(size),
      pixelsPerPoint_(pixelsPerPoint),
      surface_(
          cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width * pixelsPerPoint, size.height * pixelsPerPoint)),
      context_(cairo_create(surface_.get())) {
    // A canvas of 100 by 50 points at 2 pixels per point has 200 by 100 pixels, and from here on a
    // length of 1 covers 2 pixels.
    cairo_scale(context_.get(), pixelsPerPoint, pixelsPerPoint);
}

void Canvas::fill(const Path& path, const Paint& paint) {
    trace(path);
    use(paint);
    // Filling also empties the context's path, as stroking does, so the next trace starts afresh.
    cairo_fill(context_.get());
}

void Canvas::stroke(const Path& path, const Paint& paint, double width, Cap cap) {
    trace(path);
    use(paint);
    cairo_set_line_width(context_.get(), width);
    cairo_set_line_join(context_.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context_.get(), cap == Cap::round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_stroke(context_.get());
}

void Canvas::dash(const Path& path, const Paint& paint, double width, double on, double off) {
    // The dash pattern would otherwise stay on the context and break up later strokes.
    isolated([&] {
        const std::array lengths = {on, off};
        cairo_set_dash(context_.get(), lengths.data(), lengths.size(), 0);
        // Round caps would lengthen each dash and eat into the gaps.
        stroke(path, paint, width, Cap::butt);
    });
}

void Canvas::outlined(const Path& path, const Paint& paint, const Paint& edge, double width) {
    // A stroke lies half on each side of its path. For an edge of 3 the stroke is 6 wide, and the
    // fill then covers the inner 3. With a translucent paint that inner half shows through.
    stroke(path, edge, 2 * width);
    fill(path, paint);
}

void Canvas::soft(const Path& path, const Paint& paint, double reach) {
    blurred(reach, [&] { fill(path, paint); });
}

void Canvas::placed(const Placement& placement, const Steps& steps) {
    isolated([&] {
        // Cairo applies these to a point in reverse: it is scaled, then turned, then moved, so the
        // turn and the scale are about the placement's own origin.
        cairo_translate(context_.get(), placement.at.x, placement.at.y);
        cairo_rotate(context_.get(), placement.degrees * std::numbers::pi / 180);
        cairo_scale(context_.get(), placement.scaleX, placement.scaleY);
        steps();
    });
}

void Canvas::mirrored(const Steps& steps) {
    steps();
    // The axis is x = 0 of the present placement: what the steps draw at x = 10 appears again at
    // -10. The steps run twice, so they must draw the same each time.
    placed({{}, 0, -1, 1}, steps);
}

void Canvas::clipped(const Path& path, const Steps& steps) {
    isolated([&] {
        trace(path);
        // A clip can only shrink the area already in force; the restore at the end of isolated is
        // what widens it again.
        cairo_clip(context_.get());
        steps();
    });
}

void Canvas::faded(double opacity, const Steps& steps) {
    // The steps are drawn together on a group first and faded as one picture. Fading each shape
    // alone would let overlapping parts show through each other.
    cairo_push_group(context_.get());
    steps();
    cairo_pop_group_to_source(context_.get());
    cairo_paint_with_alpha(context_.get(), opacity);
}

void Canvas::blurred(double reach, const Steps& steps) {
    const Surface drawn = layer(steps);
    // Has to come before the matrix is reset below, since blur measures its reach under the
    // present placement.
    blur(drawn.get(), reach);
    isolated([&] {
        // The layer already holds placed pixels, so it is copied one to one; under the old matrix
        // it would be placed twice.
        cairo_identity_matrix(context_.get());
        cairo_set_source_surface(context_.get(), drawn.get(), 0, 0);
        cairo_paint(context_.get());
    });
}

void Canvas::erasing(const Steps& steps) {
    isolated([&] {
        // With this operator only the opacity of what the steps draw counts: opaque paint clears
        // the pixels under it, half-opaque paint halves them, and the colour is ignored.
        cairo_set_operator(context_.get(), CAIRO_OPERATOR_DEST_OUT);
        steps();
    });
}

void Canvas::shadowed(Point offset, double reach, Colour colour, const Steps& steps) {
    const Surface drawn = layer(steps);
    // Reads context_ when it is called, so the same steps copy the drawing onto the spare layer
    // and later onto the canvas.
    const auto lay = [&] {
        cairo_identity_matrix(context_.get());
        cairo_set_source_surface(context_.get(), drawn.get(), 0, 0);
        cairo_paint(context_.get());
    };
    // Blurring changes a surface in place, so the shadow needs its own copy; the sharp drawing is
    // laid over it at the end.
    const Surface shadow = layer(lay);
    blur(shadow.get(), reach);
    isolated([&] {
        cairo_identity_matrix(context_.get());
        use(colour);
        // The mask uses only the shadow's alpha and takes its colour from the source. The matrix
        // has been reset, so the offset is converted to pixels by hand: 4 points at 2 pixels per
        // point are 8. A placement therefore does not turn or scale the offset.
        cairo_mask_surface(context_.get(), shadow.get(), offset.x * pixelsPerPoint_, offset.y * pixelsPerPoint_);
        lay();
    });
}

void Canvas::save(const std::filesystem::path& file, Encoding encoding) const {
    // A context in error ignores further drawing, so this check covers all calls made on it and
    // applies to both encodings.
    cairo_status_t status = cairo_status(context_.get());
    if (status == CAIRO_STATUS_SUCCESS && encoding == Encoding::quick) return saveUnfiltered(file);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface_.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
    }
}

// The same pixels as Cairo's own writer gives: colour divided by alpha as it rounds, and no alpha channel when all is
// opaque. Only the rows are not filtered.
void Canvas::saveUnfiltered(const std::filesystem::path& file) const {
    // Cairo may hold back drawing, so it has to be flushed before the bytes are read directly.
    cairo_surface_flush(surface_.get());
    const int width = cairo_image_surface_get_width(surface_.get());
    const int height = cairo_image_surface_get_height(surface_.get());
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface_.get());
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    // A pixel is one 32-bit number in the machine's byte order with alpha on top, so it is taken
    // apart with shifts, not byte by byte. Rows are a stride apart, which may be more than the
    // width needs.
    const auto pixel = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]; };
    bool opaque = true;
    for (int y = 0; y < height && opaque; ++y) {
        for (int x = 0; x < width && opaque; ++x) opaque = pixel(x, y) >> 24 == kOpaque;
    }
    const int channels = opaque ? 3 : kChannels;
    // Starts as zeros, so a fully transparent pixel, which the loop below skips to avoid dividing
    // by 0, is written as 0.
    std::vector<png_byte> pixels(static_cast<std::size_t>(width) * height * channels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = pixel(x, y);
            const unsigned alpha = argb >> 24;
            png_byte* out = &pixels[(static_cast<std::size_t>(y) * width + x) * channels];
            for (int channel = 0; channel < 3 && alpha > 0; ++channel) {
                // Channels 0, 1 and 2 shift by 16, 8 and 0, which gives red, green and blue in the
                // order PNG wants.
                const unsigned premultiplied = (argb >> (16 - 8 * channel)) & 0xFF;
                // Half of alpha is added to round to the nearest value: a stored 64 with alpha 128
                // gives (16320 + 64) / 128 = 128.
                out[channel] = static_cast<png_byte>((premultiplied * kOpaque + alpha / 2) / alpha);
            }
            if (!opaque) out[3] = static_cast<png_byte>(alpha);
        }
    }
    writeUnfilteredPng(file, {width, height}, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, pixels);
}

// Points are turned into pixels by the matrix in force now, so the placement must be set before a
// path is traced.
void Canvas::trace(const Path& path) {
    cairo_t* context = context_.get();
    for (const auto& [verb, to, c1, c2] : path.steps()) {
        switch (verb) {
            case Path::Verb::move: cairo_move_to(context, to.x, to.y); break;
            case Path::Verb::line: cairo_line_to(context, to.x, to.y); break;
            case Path::Verb::curve: cairo_curve_to(context, c1.x, c1.y, c2.x, c2.y, to.x, to.y); break;
            case Path::Verb::close: cairo_close_path(context); break;
        }
    }
}

void Canvas::use(const Paint& paint) {
    // Cairo keeps its own reference to the source, so the pattern made here may go at the end of
    // the statement. A gradient's points are likewise fixed to the matrix in force at this call.
    cairo_set_source(context_.get(), std::visit([](const auto& kind) { return patternOf(kind); }, paint).get());
}

void Canvas::isolated(const Steps& steps) {
    // Saves the matrix, clip, source, operator and line settings, but not the path.
    cairo_save(context_.get());
    steps();
    cairo_restore(context_.get());
}

/// What `steps` draws under the present placement, on a clear and unclipped surface of its own.
Canvas::Surface Canvas::layer(const Steps& steps) {
    // Same size and density as this canvas, so the layer's pixels match it one for one. Only the
    // matrix is copied over; the clip stays behind and takes effect when the layer is laid back.
    Canvas spare(size_, pixelsPerPoint_);
    cairo_matrix_t matrix;
    cairo_get_matrix(context_.get(), &matrix);
    cairo_set_matrix(spare.context_.get(), &matrix);
    // While the contexts are swapped, the drawing methods of this canvas work on the spare
    // surface. They must be swapped back before the spare goes, or it would take this canvas's
    // context with it.
    std::swap(context_, spare.context_);
    steps();
    std::swap(context_, spare.context_);
    return std::move(spare.surface_);
}

void Canvas::blur(cairo_surface_t* surface, double reach) const {
    Point pixels{reach, 0};
    // Turns the reach into pixels, with density and placement included; the length is measured by
    // hypot because a rotation spreads it over x and y. A reach of 6 at 2 pixels per point is 12
    // pixels and gives radius 6.
    cairo_user_to_device_distance(context_.get(), &pixels.x, &pixels.y);
    const int radius = static_cast<int>(std::lround(std::hypot(pixels.x, pixels.y) / 2));
    // A reach of less than one pixel rounds to 0 and leaves the surface as it is.
    if (radius == 0) return;

    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // The colours are stored multiplied by alpha, so each channel can be blurred alone without
        // clear pixels tinting the edges.
        for (int channel = 0; channel < kChannels; ++channel) {
            blurLine(data + y * stride + channel, kChannels, width, radius);
        }
    }
    // Every byte column is one channel of one pixel column, and a stride leads to the same byte in
    // the next row.
    for (int column = 0; column < width * kChannels; ++column) blurLine(data + column, stride, height, radius);
    // Tells Cairo that the pixels were changed behind its back, so that it does not go on using
    // old copies.
    cairo_surface_mark_dirty(surface);
}

void writePicture(const Output& output, std::string_view name, Size size, const Drawing& draw, Twin twin,
                  Canvas::Encoding encoding) {
    const auto render = [&](int pixelsPerPoint, const std::filesystem::path& file) {
        Canvas canvas(size, pixelsPerPoint);
        // The drawing runs anew for each density, so the doubled picture has real detail and is
        // not an enlarged copy; it has to give the same result on each run.
        draw(canvas);
        canvas.save(file, encoding);
    };
    const std::filesystem::path file = output.file(name);
    render(1, file);
    if (twin == Twin::doubled) render(2, file.parent_path() / (file.stem().string() + "@2x.png"));
}

void writePictures(const Output& output, const std::string& folder, const std::vector<Picture>& pictures) {
    const std::string prefix = folder + "/";
    for (const auto& [name, size, draw, twin, encoding] : pictures) {
        writePicture(output, prefix + name, size, draw, twin, encoding);
    }
}

}  // namespace assets
