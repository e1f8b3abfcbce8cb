#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "assets/output.hpp"
#include "assets/owned.hpp"
#include "assets/paint.hpp"
#include "assets/path.hpp"

namespace assets {

/// In points.
struct Size {
    int width, height;
};

enum class Cap { round, butt };

/// Where a part of a drawing goes: its origin, its turn (degrees, clockwise) and its scale.
struct Placement {
    Point at;
    double degrees = 0;
    double scaleX = 1;
    double scaleY = scaleX;
};

/// A clear picture to draw on, in points from its top left corner.
class Canvas {
public:
    using Steps = std::function<void()>;

    Canvas(Size size, int pixelsPerPoint);

    /// The whole picture, before any placement.
    Box box() const { return {0, 0, static_cast<double>(size_.width), static_cast<double>(size_.height)}; }

    void fill(const Path& path, const Paint& paint);
    void stroke(const Path& path, const Paint& paint, double width, Cap cap = Cap::round);
    void dash(const Path& path, const Paint& paint, double width, double on, double off);
    /// Fills the path over an edge that shows `width` beyond it, so that overlapping pieces get one outline.
    void outlined(const Path& path, const Paint& paint, const Paint& edge, double width);
    /// The filled path out of focus, fading over about `reach` on either side of its edge: a shadow or a glow.
    void soft(const Path& path, const Paint& paint, double reach);

    // Each of these holds for the drawing that `steps` does.
    void placed(const Placement& placement, const Steps& steps);
    /// Draws twice: as given, and mirrored about x = 0.
    void mirrored(const Steps& steps);
    void clipped(const Path& path, const Steps& steps);
    /// As one layer, so that its pieces do not show through each other.
    void faded(double opacity, const Steps& steps);
    void blurred(double reach, const Steps& steps);
    /// Rubs out instead of painting.
    void erasing(const Steps& steps);
    /// Lays a soft shadow of whatever is drawn under it. `offset` does not turn with a placement.
    void shadowed(Point offset, double reach, Colour colour, const Steps& steps);

    /// Quick to decode, and a little larger: with no filter, a reader has nothing to undo row by row.
    enum class Encoding { small, quick };
    void save(const std::filesystem::path& file, Encoding encoding = Encoding::small) const;

private:
    using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

    void saveUnfiltered(const std::filesystem::path& file) const;

    void trace(const Path& path);
    void use(const Paint& paint);
    void isolated(const Steps& steps);
    Surface layer(const Steps& steps);
    void blur(cairo_surface_t* surface, double reach) const;

    Size size_;
    int pixelsPerPoint_;
    Surface surface_;
    Owned<cairo_t, cairo_destroy> context_;
};

using Drawing = std::function<void(Canvas&)>;

enum class Twin { none, doubled };

/// Writes a picture such as "graphic/gui/coin.png", and "coin@2x.png" beside it unless told otherwise.
void writePicture(const Output& output, std::string_view name, Size size, const Drawing& draw,
                  Twin twin = Twin::doubled, Canvas::Encoding encoding = Canvas::Encoding::small);

struct Picture {
    std::string name;
    Size size;
    Drawing draw;
    Twin twin = Twin::doubled;
    /// Quick for a large picture that a scene shows on its first frame, so that the scene opens without a wait.
    Canvas::Encoding encoding = Canvas::Encoding::small;
};

void writePictures(const Output& output, const std::string& folder, const std::vector<Picture>& pictures);

}  // namespace assets
