#pragma once

#include <vector>

#include "editor/tracing.hpp"
#include "engine/group.hpp"

namespace editor {

/// Shows a tracing: the way ahead, the way just come, the start and the pen. It has a fixed number of dots, so a
/// frame costs the same however long the circuit is.
class TracingView {
public:
    static constexpr int kDots = 1000;

    /// The preview goes into `under`, and all the rest into `over`.
    TracingView(engine::Group& under, engine::Group& over);

    void show(const Tracing& tracing);
    /// Shows one more of the preview's dots, or with -1 one fewer.
    void lengthenPreview(int dots) { previewLength_ = std::clamp(previewLength_ + dots, 1, kDots); }

private:
    using Dots = std::vector<engine::Handle<engine::Circle>>;

    void showTrail(std::span<const Pose> traced);
    void showPreview(Pose pose, double turn);

    Dots preview_;
    Dots trail_;
    engine::Handle<engine::Circle> start_;
    engine::Handle<engine::Group> pen_;
    int previewLength_ = kDots;
};

}  // namespace editor
