/*
 * Draws a tracing with a fixed pool of circles that are created once and moved on each call to
 * show. Spare trail dots wait off screen, while preview dots beyond the chosen length are hidden.
 */
#include "editor/tracingView.hpp"

namespace editor {
namespace {

constexpr engine::Color kYellow = engine::Color::hex(0xFFDD00);
constexpr engine::Color kRed = engine::Color::hex(0xFF1F1F);
constexpr engine::Stroke kPenStroke{3, engine::Color::hex(0x0B3CF5)};
constexpr engine::Placement kOffScreen{.x = -100, .y = -100};

}  // namespace

TracingView::TracingView(engine::Group& under, engine::Group& over) {
    for (int i = 0; i < kDots; ++i) {
        preview_.push_back(under.addCircle(3, kOffScreen, kYellow));
        trail_.push_back(over.addCircle(5, kOffScreen, kRed));
    }
    start_ = over.addCircle(10, {}, kYellow);
    start_->stroke = {3, engine::kBlack};
    pen_ = over.addGroup();
    pen_->addLine({-30, 0}, {270, 0}, kPenStroke);
    pen_->addLine({0, -40}, {0, 40}, kPenStroke);
}

void TracingView::show(const Tracing& tracing) {
    start_->moveTo(tracing.start().point);
    pen_->moveTo(tracing.pen().point);
    pen_->rotation = tracing.pen().heading;
    showTrail(tracing.traced());
    showPreview(tracing.pen(), tracing.turn());
}

void TracingView::showTrail(std::span<const Pose> traced) {
    // The last pose is the pen's own.
    auto index = std::ssize(traced) - 1;
    // Dots run back from the pose before the pen's. With three poses, the first dot takes index 1,
    // the second index 0, and the rest go off screen.
    for (const auto& dot : trail_) {
        --index;
        dot->moveTo(index >= 0 ? traced[index].point : engine::Vec2{kOffScreen.x, kOffScreen.y});
    }
}

void TracingView::showPreview(Pose pose, double turn) {
    for (int i = 0; i < kDots; ++i) {
        // Each dot continues from the previous pose, so a constant turn bends the preview into an
        // arc.
        pose = pose.after(turn, kStepLength);
        preview_[i]->moveTo(pose.point);
        preview_[i]->visible = i < previewLength_;
    }
}

}  // namespace editor
