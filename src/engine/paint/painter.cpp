/*
 * Walks a tree of display objects and turns what can be seen of it into triangles, back to front.
 * `begin` takes the viewport and empties the list; `paint` then hands a context of transform, tint
 * and clip down the tree, which groups adjust for their children. Shapes are traced into
 * `outline_`, which is filled and then stroked by way of `corners_`, a buffer that both steps
 * overwrite. Glyphs and particles need neither buffer and go out as quads. Before geometry is
 * added, `use` sets the texture, blend and clip it belongs to.
 */
#include "engine/paint/painter.hpp"

#include <cmath>

#include "engine/paint/outline.hpp"
#include "engine/utf8.hpp"

namespace engine {
namespace {

// Half a step of an 8-bit channel: an alpha below it would round to 0 in the vertices.
constexpr double kFaintestAlpha = 0.5 / 255;
constexpr double kFringePixels = 1;
// Text that is being scaled takes its glyphs from a ladder of sizes, so that an animation needs only a few.
constexpr double kTextSizesPerOctave = 4;

bool isSeen(const Color& color) {
    return color.a >= kFaintestAlpha;
}

double length(Vec2 step) {
    return std::sqrt(step.x * step.x + step.y * step.y);
}

double scaleOf(const Transform& transform) {
    return std::max(length(transform.xAxis), length(transform.yAxis));
}

Size drawnSize(Size size, const Transform& transform) {
    return {std::abs(size.width) * length(transform.xAxis), std::abs(size.height) * length(transform.yAxis)};
}

// An axis that lies along a row or column has a zero component, so its product vanishes. Mirrored
// and quarter-turned transforms therefore pass too.
bool isUpright(const Transform& transform) {
    constexpr double kTolerance = 1e-9;
    return std::abs(transform.xAxis.x * transform.xAxis.y) + std::abs(transform.yAxis.x * transform.yAxis.y) <
           kTolerance;
}

// The whole pixels that lie in both boxes.
Box sharedPixels(const Box& a, const Box& b) {
    // Edges round on their own, so two clips that share an edge at 10.4 both put it at 10, without
    // gap or overlap. Boxes that lie apart give a width or height of zero or less.
    return {std::round(std::max(a.left, b.left)), std::round(std::max(a.top, b.top)),
            std::round(std::min(a.right, b.right)), std::round(std::min(a.bottom, b.bottom))};
}

// `share` runs from (0, 0) at the top left to (1, 1) at the bottom right.
Vec2 pointIn(const Box& box, Vec2 share) {
    return {box.left + box.width() * share.x, box.top + box.height() * share.y};
}

// The direction names the side where `to` is reached: with `up`, a point a quarter of the way down
// has a share of 0.25 and takes 0.75 of `to`.
Color colorAt(const Gradient& gradient, Vec2 share) {
    const auto [from, to, direction] = gradient;
    const double along = direction == Direction::left || direction == Direction::right ? share.x : share.y;
    const double t = direction == Direction::left || direction == Direction::up ? 1 - along : along;
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

Edge edgeFor(const Shape& shape, const Transform& toPixels, double thickness) {
    if (!isPlainBox(shape)) return Edge::smooth;
    // Plain boxes are often tiles, so they must not let the ground show between them; a hairline must not vanish.
    const bool pictured = !shape.picture().empty();
    // A hard box 0.4 pixels thin could slip between pixel centres, so without a picture it goes
    // smooth, and `fill` draws it at 0.4 of its alpha.
    if (isUpright(toPixels)) return pictured || thickness >= 1 ? Edge::hard : Edge::smooth;
    return pictured ? Edge::fringed : Edge::smooth;
}

std::optional<Box> regionOf(const Shape& shape) {
    if (shape.kind() != Kind::sprite) return std::nullopt;
    return static_cast<const Sprite&>(shape).region();
}

}  // namespace

bool Painter::Context::shows(const Box& local, double marginPixels) const {
    const Box box = toPixels.apply(local);
    return clip.overlaps(
        {box.left - marginPixels, box.top - marginPixels, box.right + marginPixels, box.bottom + marginPixels});
}

void Painter::begin(const Viewport& viewport) {
    viewport_ = viewport;
    tessellator_.clear();
}

void Painter::paint(const Object& object) {
    const Transform toPixels = viewport_.toPixels();
    const Box surface{0, 0, viewport_.pixels.width, viewport_.pixels.height};
    paintObject(object, {.toPixels = object.parent() ? toPixels * object.parent()->toContent() : toPixels,
                         .clip = sharedPixels(surface, toPixels.apply(viewport_.painted))});
}

void Painter::paintObject(const Object& object, const Context& parent) {
    // An alpha above 1 counts as 1, so an object can dim what it inherits but not strengthen it.
    const Color tint = parent.tint.withAlpha(parent.tint.a * std::min(object.alpha, 1.0));
    if (!object.visible || !isSeen(tint) || object.scaleX == 0 || object.scaleY == 0) return;
    const Context context{parent.toPixels * object.toParent(), tint, parent.clip};
    switch (object.kind()) {
        case Kind::group: return paintGroup(static_cast<const Group&>(object), context);
        case Kind::text: return paintText(static_cast<const Text&>(object), context);
        case Kind::emitter: return paintEmitter(static_cast<const Emitter&>(object), context);
        case Kind::rect:
        case Kind::circle:
        case Kind::image:
        case Kind::sprite: return paintShape(static_cast<const Shape&>(object), context);
        case Kind::line: {
            const auto& line = static_cast<const Line&>(object);
            if (!context.shows(line.localBounds(), line.stroke.width * scaleOf(context.toPixels) + kFringePixels))
                return;
            return strokePath(line.points(), Path::open, line.stroke, context);
        }
    }
}

void Painter::paintGroup(const Group& group, Context context) {
    context.tint = context.tint * Color::grey(group.brightness);
    if (group.clip) {
        context.clip = sharedPixels(context.clip, context.toPixels.apply(*group.clip));
        // Clips that lie apart leave a negative width or height, so both are tested before the
        // children are walked.
        const bool hasArea = context.clip.width() > 0 && context.clip.height() > 0;
        if (!hasArea) return;
    }
    for (const auto& child : group.children()) paintObject(*child, context);
}

void Painter::paintShape(const Shape& shape, const Context& context) {
    const double scale = scaleOf(context.toPixels);
    if (!context.shows(shape.localBounds(), shape.stroke.width * scale)) return;
    traceOutline(shape, scale, outline_);
    fillOutline(shape, context);
    strokePath(outline_, Path::closed, shape.stroke, context);
}

void Painter::fillOutline(const Shape& shape, const Context& context) {
    const Color color = shape.color * context.tint;
    const Size drawn = drawnSize(shape.size, context.toPixels);
    const double thickness = std::min(drawn.width, drawn.height);
    // A positive thickness also means that neither side of the shape is zero, which the divisions
    // below rely on.
    if (!isSeen(color) || !(thickness > 0)) return;
    const auto patch =
        shape.picture().empty() ? textures_.white() : textures_.picture(shape.picture(), regionOf(shape), drawn);
    // Without its picture the fill is left out, but `paintShape` still draws the stroke.
    if (!patch) return;

    corners_.clear();
    for (const Vec2 point : outline_) {
        // The outline is centred on the origin and traced from absolute sizes, while this divides
        // by the signed size, so a negative one mirrors the picture: at a width of -100, the point
        // at x = 50 gets share 0, the picture's left edge.
        const Vec2 share{std::clamp(point.x / shape.size.width + 0.5, 0.0, 1.0),
                         std::clamp(point.y / shape.size.height + 0.5, 0.0, 1.0)};
        corners_.push_back({context.toPixels.apply(point),
                            shape.gradient ? color * colorAt(*shape.gradient, share) : color,
                            pointIn(patch->uv, share)});
    }
    tessellator_.use(patch->texture, Blend::normal, context.clip);
    tessellator_.fill(corners_, edgeFor(shape, context.toPixels, thickness), thickness);
}

void Painter::strokePath(std::span<const Vec2> points, Path path, const Stroke& stroke, const Context& context) {
    const Color color = stroke.color * context.tint;
    if (!(stroke.width > 0) || !isSeen(color)) return;
    const Patch white = textures_.white();
    corners_.clear();
    for (const Vec2 point : points) corners_.push_back({context.toPixels.apply(point), color, white.uv.centre()});
    // Under an uneven scale the band keeps one width, the smaller: a stroke of 2 stretched 3 by 1
    // is 2 pixels wide all along.
    const Size width = drawnSize({stroke.width, stroke.width}, context.toPixels);
    tessellator_.use(white.texture, Blend::normal, context.clip);
    tessellator_.stroke(corners_, path, std::min(width.width, width.height));
}

void Painter::paintText(const Text& text, const Context& context) {
    const TextStyle& style = text.style();
    const double scale = scaleOf(context.toPixels);
    const double em = style.size * scale;
    const Color color = style.color * context.tint;
    if (!(em > 0) || !isSeen(color) || !context.shows(text.localBounds(), em)) return;

    // At its own size, text is rasterised exactly and stands on a row of pixels, which keeps it crisp.
    const bool exact = isUpright(context.toPixels) && scale == viewport_.pixelsPerPoint;
    // Rounding up means that glyphs are shrunk rather than enlarged: an em of 20 pixels has a log2
    // of 4.32, goes up to 4.5, and is rasterised at 22.6.
    const double pixelsPerEm =
        exact ? em : std::exp2(std::ceil(std::log2(em) * kTextSizesPerOctave) / kTextSizesPerOctave);
    const Vec2 toBaseline{0, textures_.ascent(style.font) * style.size};
    for (const Text::Row& row : text.rows()) {
        Transform pen = context.toPixels * Transform::place(row.topLeft + toBaseline, 0, {style.size, style.size});
        if (exact) pen.origin.y = std::round(pen.origin.y);
        paintRow(row.text, style.font, pixelsPerEm, {pen, color, context.clip});
    }
}

// The pen's coordinates are ems, from the start of the baseline.
void Painter::paintRow(std::string_view row, const std::string& font, double pixelsPerEm, Context pen) {
    constexpr Box kAroundAnyGlyph{-1, -1.5, 2, 1};
    char32_t previous = 0;
    while (!row.empty()) {
        const char32_t character = utf8::next(row);
        // The pen moves before the glyph is drawn, by the advance between the last character and
        // this one, and along its own x axis, so turned text follows its baseline.
        pen.toPixels.origin = pen.toPixels.apply(Vec2{textures_.advance(font, previous, character), 0});
        previous = character;
        // Tested once the pen has moved, so a glyph out of sight still takes up its room, yet is
        // not asked of the textures.
        if (!pen.shows(kAroundAnyGlyph, 0)) continue;
        const Glyph glyph = textures_.glyph(font, pixelsPerEm, character);
        if (glyph.patch.texture) paintQuad(glyph.patch, glyph.ink, Blend::normal, pen);
    }
}

void Painter::paintEmitter(const Emitter& emitter, const Context& context) {
    if (emitter.particles().empty()) return;
    const EmitterParams& params = emitter.params();
    // One patch, asked for at the larger base size, serves all the particles, so they can share a
    // batch.
    const double largest = std::max(params.startParticleSize.base, params.finishParticleSize.base);
    const auto patch =
        params.textureFileName.empty()
            ? textures_.white()
            : textures_.picture(params.textureFileName, {}, drawnSize({largest, largest}, context.toPixels));
    if (!patch) return;

    for (const Emitter::Particle& particle : emitter.particles()) {
        const Emitter::Look look = particle.look();
        const Box box = Box::centred({look.size, look.size});
        const Context placed{context.toPixels * Transform::place(particle.position, look.rotation, {1, 1}),
                             look.color * context.tint, context.clip};
        if (look.size > 0 && isSeen(placed.tint) && placed.shows(box, 0)) {
            paintQuad(*patch, box, params.additive ? Blend::additive : Blend::normal, placed);
        }
    }
}

void Painter::paintQuad(const Patch& patch, const Box& box, Blend blend, const Context& context) {
    tessellator_.use(patch.texture, blend, context.clip);
    tessellator_.quad(context.toPixels, box, patch.uv, context.tint);
}

}  // namespace engine
