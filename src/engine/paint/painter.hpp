#pragma once

#include <vector>

#include "engine/emitter.hpp"
#include "engine/group.hpp"
#include "engine/paint/tessellator.hpp"
#include "engine/paint/viewport.hpp"

namespace engine {

/// Turns display objects into a draw list, leaving out what is transparent or out of sight.
/// Once its lists have grown to the size of a frame, it allocates nothing.
class Painter {
public:
    explicit Painter(Textures& textures) : textures_(textures) {}

    /// Starts an empty list.
    void begin(const Viewport& viewport);
    /// Adds an object, and all that is in it, at its place in the content.
    void paint(const Object& object);
    const DrawList& list() const { return tessellator_.list(); }
    /// Trades the list for another, whose memory the next one then reuses.
    void swapList(DrawList& other) { tessellator_.swapList(other); }

private:
    /// What an object inherits from the groups around it.
    struct Context {
        Transform toPixels;
        Color tint;
        Box clip;  ///< In pixels.

        bool shows(const Box& local, double marginPixels) const;
    };

    void paintObject(const Object& object, const Context& parent);
    void paintGroup(const Group& group, Context context);
    void paintShape(const Shape& shape, const Context& context);
    void paintDot(const Shape& shape, double diameterPixels, const Context& context);
    void fillOutline(const Shape& shape, const Context& context);
    void strokePath(std::span<const Vec2> points, Path path, const Stroke& stroke, const Context& context);
    void paintText(const Text& text, const Context& context);
    void paintRow(std::string_view row, const std::string& font, double pixelsPerEm, Context pen);
    void paintEmitter(const Emitter& emitter, const Context& context);
    void paintQuad(const Patch& patch, const Box& box, Blend blend, const Context& context);

    Textures& textures_;
    Tessellator tessellator_;
    Viewport viewport_;
    std::vector<Vec2> outline_;
    std::vector<Corner> corners_;
};

}  // namespace engine
