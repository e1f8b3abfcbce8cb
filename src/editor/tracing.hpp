#pragma once

#include <span>
#include <vector>

#include "core/trackFile.hpp"
#include "engine/geometry.hpp"

namespace editor {

/// The length in points of every segment that the editor traces.
inline constexpr double kStepLength = 0.1;

struct Pose {
    engine::Vec2 point;
    double heading = 0;  ///< Degrees.

    /// The pose after one segment: it turns, then goes forward.
    Pose after(double turn, double length) const;

    friend bool operator==(const Pose&, const Pose&) = default;
};

/// A circuit while it is being drawn: its track data, and the pen that adds to it.
class Tracing {
public:
    const core::TrackFile& track() const { return track_; }
    Pose start() const { return {{track_.x, track_.y}, track_.angle}; }
    Pose pen() const { return traced_.empty() ? start() : traced_.back(); }
    /// The pen's pose after each segment.
    std::span<const Pose> traced() const { return traced_; }
    bool empty() const { return traced_.empty(); }

    /// Takes the place of all that was drawn. The turn becomes that of its last segment.
    void load(core::TrackFile track);
    /// Adds a segment with the current turn.
    void trace();
    void undo();
    /// Keeps the start.
    void clear();

    /// Does nothing once there is a segment.
    void moveStart(engine::Vec2 point);
    /// By one degree. This turns the whole circuit in its file, but not the poses that are already traced.
    void rotateStart();

    /// The degrees by which the next segment turns.
    double turn() const { return turn_; }
    /// Steps the turn to the right, or with -1 to the left.
    void steer(int side);
    void straighten() { turn_ = 0; }
    void repeatLastTurn() { turn_ = lastTracedTurn_; }
    /// Makes a turn that is less than one step exactly straight.
    void dropRemainder();

private:
    void movePen(double turn, double length);

    core::TrackFile track_;
    std::vector<Pose> traced_;
    double turn_ = 0;
    double lastTracedTurn_ = 0;
};

}  // namespace editor
