#include "editor/tracing.hpp"

#include "core/functions/angles.hpp"

namespace editor {
namespace {

// All in degrees.
constexpr double kTurnStep = kStepLength / 4;
constexpr double kMaxTurn = 3;
constexpr double kSmallestTurn = 0.02;
constexpr double kMaxStartHeading = 358;
constexpr double kMaxPenHeading = 359;

/// A heading that leaves the range jumps to its other end. Only the pen does this: the file keeps the plain turns.
double snapped(double heading) {
    if (heading > kMaxPenHeading) return 0;
    return heading < 0 ? kMaxPenHeading : heading;
}

}  // namespace

Pose Pose::after(double turn, double length) const {
    return {point + core::polar(heading + turn, length), heading + turn};
}

void Tracing::load(core::TrackFile track) {
    track_ = std::move(track);
    traced_.clear();
    for (int i = 0; i < track_.points(); ++i) movePen(track_.fator[i], track_.speed[i]);
    if (!empty()) turn_ = track_.fator.back();
}

void Tracing::trace() {
    // Beyond it the file could not be read back.
    if (track_.points() >= core::kMostTrackSegments) return;
    track_.fator.push_back(turn_);
    track_.speed.push_back(kStepLength);
    lastTracedTurn_ = turn_;
    movePen(turn_, kStepLength);
}

void Tracing::movePen(double turn, double length) {
    const Pose turned{pen().point, snapped(pen().heading + turn)};
    traced_.push_back(turned.after(0, length));
}

void Tracing::undo() {
    if (empty()) return;
    track_.fator.pop_back();
    track_.speed.pop_back();
    traced_.pop_back();
}

void Tracing::clear() {
    track_.fator.clear();
    track_.speed.clear();
    traced_.clear();
}

void Tracing::moveStart(engine::Vec2 point) {
    if (!empty()) return;
    track_.x = point.x;
    track_.y = point.y;
}

void Tracing::rotateStart() {
    track_.angle = track_.angle + 1 > kMaxStartHeading ? 0 : track_.angle + 1;
}

void Tracing::steer(int side) {
    turn_ = std::clamp(turn_ + side * kTurnStep, -kMaxTurn, kMaxTurn);
}

void Tracing::dropRemainder() {
    if (std::abs(turn_) < kSmallestTurn) straighten();
}

}  // namespace editor
