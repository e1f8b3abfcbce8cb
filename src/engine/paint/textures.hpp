#pragma once

#include <optional>
#include <string_view>

#include "engine/paint/drawList.hpp"

namespace engine {

/// A part of a texture.
struct Patch {
    const Texture* texture = nullptr;
    Box uv;
};

struct Glyph {
    Patch patch;  ///< Without a texture when there is nothing to see, as of a space.
    Box ink;      ///< From the pen's place on the baseline, in ems.
};

/// Where the painter gets its pixels and its type. What it hands out lasts to the end of the frame.
class Textures {
public:
    virtual ~Textures() = default;

    /// A picture, or the `region` of it, with the detail that suits it at `drawnSize` pixels.
    virtual std::optional<Patch> picture(std::string_view path, const std::optional<Box>& region, Size drawnSize) = 0;
    virtual Glyph glyph(std::string_view font, double pixelsPerEm, char32_t character) = 0;
    /// Plain white, for what has no picture.
    virtual Patch white() = 0;
    /// A white disc that suits that diameter, with a clear rim of one pixel around it.
    virtual Patch dot(int diameterPixels) = 0;

    /// From the top of a row to its baseline, in ems.
    virtual double ascent(std::string_view font) = 0;
    /// From the pen's place for `character` to that for `next`, in ems.
    virtual double advance(std::string_view font, char32_t character, char32_t next) = 0;
};

}  // namespace engine
