/*
 * Scatters ground detail over a plot with random numbers from one `dice`. `somewhere` and `ring`
 * supply the positions, which the other methods turn into fills and strokes on the shared canvas.
 * Because they all roll the same dice, the order and number of rolls decide the picture: one extra
 * roll shifts what is drawn after it, even with the same seed.
 */
#include "assets/world/plot.hpp"

#include <cmath>

namespace assets {

std::vector<Point> Plot::ring(Point centre, Point radii, int count, double roughness) {
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        // Each angle strays by at most a quarter of a step, so neighbours keep their order and
        // stay half a step apart. With 9 points a step is 40 degrees and the stray at most 10.
        const double angle = (i + dice.between(-0.25, 0.25)) * 360 / count;
        const Point way = polar(1 - dice.between(0, roughness), angle);
        points.push_back(centre + Point{way.x * radii.x, way.y * radii.y});
    }
    return points;
}

Point Plot::somewhere(Point centre, Point radii) {
    // The root spreads points evenly over the area. Without it they would crowd towards the
    // centre.
    const double reach = std::sqrt(dice.between(0, 1));
    const Point way = polar(reach, dice.between(0, 360));
    return centre + Point{way.x * radii.x, way.y * radii.y};
}

void Plot::standing(double height, const Canvas::Steps& steps) {
    canvas.shadowed({height * 0.7, height}, 1 + height / 4, ground_.darker(0.8).alpha(0.42), steps);
}

void Plot::patch(Colour colour) {
    // Two uneven layers at half strength soften the edge. A colour of alpha 0.6 gives 0.3 in one
    // layer and 0.51 where both lie.
    canvas.fill(blob({}, {54, 79}, 0.12), colour.alpha(colour.a / 2));
    canvas.fill(blob({}, {47, 69}, 0.16), colour.alpha(colour.a / 2));
}

void Plot::tufts(int count) {
    const Path blades = svg("M-1.5 0 L-3 -3 M0 0 V-4.5 M1.5 0 L3 -3");
    for (int i = 0; i < count; ++i) {
        canvas.stroke(blades.moved(somewhere()), i % 3 == 0 ? ground_.lighter(0.3) : ground_.darker(0.28), 1);
    }
}

void Plot::flowers(int count, Colour petals) {
    for (int i = 0; i < count; ++i) {
        const Point at = somewhere();
        for (int angle = 0; angle < 360; angle += 72) canvas.fill(circle(at + polar(1.5, angle), 1.1), petals);
        canvas.fill(circle(at, 0.9), hex(0xFFB81F));
    }
}

void Plot::pebbles(int count, Tone tone) {
    standing(1, [&] {
        for (int i = 0; i < count; ++i) {
            const Point at = somewhere();
            const double radius = dice.between(1.4, 3.2);
            const Path pebble = roundPolygon(ring(at, {radius, radius}, 5, 0.25), 1);
            canvas.fill(pebble, tone.over(pebble.bounds()));
        }
    });
}

void Plot::ripples(int count, Colour colour) {
    const Path wave = svg("M-8 0 Q-4 -3 0 0 Q4 3 8 0");
    for (int i = 0; i < count; ++i) canvas.stroke(wave.moved(somewhere({}, {42, 74})), colour, 1.2);
}

Colour facing(Tone tone, double degrees) {
    // A face towards 230 gets `lit` in full, one towards 50 gets `shaded`, and one towards 140 an
    // even mix.
    constexpr double kSunDegrees = 230;
    return tone.shaded.mix(tone.lit, (1 + polar(1, degrees - kSunDegrees).x) / 2);
}

}  // namespace assets
