#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.hpp"

namespace engine {

class Group;
class Object;

/// What the display tree asks of the screen. Measuring works without a window and decodes no picture.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// The size in points of a picture among the resources. A missing one is reported once, by path.
    virtual std::optional<Size> pictureSize(std::string_view path) = 0;
    /// Asks that a large picture be made ready ahead, and kept so, for a scene that must show it from its first
    /// frame. Where nothing is shown, nothing comes of it.
    virtual void keepReady(std::string_view /*path*/) {}
    virtual double textWidth(std::string_view font, double size, std::string_view text) = 0;
    virtual double lineHeight(std::string_view font, double size) = 0;

    /// The whole screen in content points: the content area and the bars beside it.
    virtual Box visibleArea() const = 0;
    virtual std::size_t textureBytes() const = 0;

    /// The bytes of a PNG file that shows `object` alone, on a clear ground, within `area` of the content points.
    /// Nothing when it cannot be drawn.
    virtual std::optional<std::string> renderPng(const Object& object, const Box& area, double pixelsPerPoint) = 0;
    /// The same of the whole screen, at its own resolution.
    virtual std::optional<std::string> renderScreenPng(const Group& stage) = 0;

    /// Lays an HTML page out at `width`, as display objects in `page` from its origin. Gives the page's height.
    virtual double layOutHtml(std::string_view html, double width, Group& page) = 0;
};

}  // namespace engine
