#pragma once

#include <functional>
#include <optional>

#include "engine/group.hpp"

namespace core {

/// Shows where a scroll area's offset stands.
class ScrollIndicator : public engine::Group {
public:
    using Group::Group;

    /// Called every frame.
    virtual void show(engine::Vec2 offset, bool touched) = 0;
};

/// One dot for each page across, and a larger mark on the current one.
class PageDots : public ScrollIndicator {
public:
    /// `onTap` gets the offset of the page whose dot was tapped.
    PageDots(engine::Runtime& runtime, engine::Size page, double limit, std::optional<double> rowY,
             const std::function<void(double)>& onTap);

    void show(engine::Vec2 offset, bool touched) override;

private:
    double dotX(int page) const;

    double pageWidth_;
    int pages_;
    engine::Handle<engine::Circle> mark_;
};

/// A bar between two end squares along the area's bottom, and one along its right. They fade when the finger leaves.
class ScrollBars : public ScrollIndicator {
public:
    ScrollBars(engine::Runtime& runtime, const engine::Box& area, engine::Vec2 limits);

    void show(engine::Vec2 offset, bool touched) override;

private:
    struct Bar {
        engine::Handle<engine::Rect> thumb;
        engine::Vec2 atZero;    ///< The thumb's centre at the offset 0.
        engine::Vec2 perPoint;  ///< How far it goes for each point of offset.
    };

    Bar addBar(engine::Vec2 start, engine::Vec2 along, double span, double limit);

    Bar horizontal_;
    Bar vertical_;
    engine::Transition fade_;
};

}  // namespace core
