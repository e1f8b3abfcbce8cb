#pragma once

#include "assets/dice.hpp"
#include "assets/interface/style.hpp"

namespace assets {

/// The piece of ground that one roadside prop stands on, seen from above, with the origin in its middle.
/// Things keep within 48 of it sideways and 72 lengthways, which leaves room for their shadows.
class Plot {
public:
    static constexpr Size kSize{110, 160};

    Plot(Canvas& surface, Colour ground, std::uint64_t seed) : canvas(surface), dice(seed), ground_(ground) {}

    /// An uneven ring of points; `roughness` is the share of the radius that each may fall short by.
    std::vector<Point> ring(Point centre, Point radii, int count, double roughness);
    Path blob(Point centre, Point radii, double roughness = 0.2) {
        return smoothLoop(ring(centre, radii, 9, roughness));
    }
    /// Anywhere within an ellipse.
    Point somewhere(Point centre = {}, Point radii = {48, 72});

    /// Lays the shadow of something `height` points tall under what `steps` draws.
    void standing(double height, const Canvas::Steps& steps);
    /// A solid with a thin outline and a lit edge.
    void solid(const Path& shape, Tone tone) { emboss(canvas, shape, tone, 0.7); }

    /// Tints the ground. It is see-through, because the ground's shade differs from circuit to circuit.
    void patch(Colour colour);
    void tufts(int count);
    void flowers(int count, Colour petals);
    void pebbles(int count, Tone tone);
    /// The marks that wind leaves on sand, snow or water.
    void ripples(int count, Colour colour);

    Canvas& canvas;
    Dice dice;

private:
    Colour ground_;
};

/// The colour of a face of `tone` that slopes down towards `degrees`.
Colour facing(Tone tone, double degrees);

}  // namespace assets
