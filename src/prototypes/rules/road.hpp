#pragma once

#include "core/numbered.hpp"
#include "prototypes/rules/track.hpp"

namespace prototypes {

/// The strips stack upward from this line of the screen.
inline constexpr double kRoadBottom = 640;
/// The road and its kerbs change colour after this many track points.
inline constexpr int kStripeLength = 8;

struct Perspective {
    int segments;     ///< How many strips there are.
    double width;     ///< How much the half-width shrinks from one strip to the next.
    double height;    ///< Of a strip on level ground.
    double abertura;  ///< The half-width of the farthest strip.
};

/// One point of the track as a level slice of the screen.
struct Strip {
    int point = 0;
    double middle = 0;
    double halfWidth = 0;
    double top = 0;
    double height = 0;

    double left() const { return middle - halfWidth; }
    double right() const { return middle + halfWidth; }
    /// Splits the track into stripes of `length` points, and says whether this strip lies in an even one.
    bool inEvenStripe(int length) const { return point / length % 2 == 0; }
};

struct Camera {
    double swing = 1;   ///< The share of the bend by which the whole road moves into it.
    double offset = 0;  ///< How far the camera stands to the right.
};

/// The stretch of a track that is in view, in perspective.
class Road {
public:
    Road(Track whole, Perspective perspective);

    /// Goes on by `speed` points and lays the strips out. At its end the track starts over.
    void advance(double speed, Camera camera);

    /// Strip 1 is the nearest.
    const Strip& strip(int number) const { return strips_[number]; }
    const Strip& farthest() const { return strips_[strips_.size()]; }
    /// The bend that many points ahead of the viewer.
    int bendAhead(int points) const { return track.curve(pointAhead(points)); }

    Track track;
    double count = 0;  ///< Points travelled.

private:
    int pointAhead(int points) const { return static_cast<int>(points + count); }

    Perspective perspective_;
    core::Numbered<Strip> strips_;
};

}  // namespace prototypes
