#pragma once

#include <string_view>
#include <vector>

#include "kit/layer.hpp"

namespace kit {

/// A kinetic scroller along one axis, for content larger than the screen. It listens to nothing: its owner hands it
/// the touches, and adds what `Update` answers to the content's position every frame.
/// The offset is 0 at the content's start and negative beyond. A page is one screen.
class Sliders {
public:
    enum class Mode { paged, free };

    /// `direction` is "horizontal" or "vertical", in any letter case; anything else throws std::invalid_argument.
    Sliders(engine::Group& group, std::string_view direction);

    /// Paged content counts as a whole number of pages, rounded up. Content within one page does not scroll.
    void SetLimits(double contentSize, Mode mode);

    void Began(const engine::TouchEvent& touch);
    void Moved(const engine::TouchEvent& touch);
    void Ended(const engine::TouchEvent& touch);
    /// Aims the glide by the last drag's speed.
    void DefineDestiny();

    /// One frame of motion. Answers the offset.
    double Update();
    void SetPosition(double offset) { destiny_ = offset_ = offset; }
    /// True from a drag's first movement until its glide ends.
    bool Locked() const { return action_; }
    /// Counted from 1.
    int GetPage() const;

    /// Adds a row of dots, one for each page, and a mark on the current one.
    void SetMarkPage(double spacing, double y);
    void UpdateMarkPage();
    /// The dots' colour, 0 to 255.
    void SetColorForeground(double red, double green, double blue);
    /// The mark's colour, 0 to 255.
    void SetColorBackground(double red, double green, double blue);
    /// Adds a progress bar along the screen's bottom or right edge.
    void SetMarkBar();

    void Destroy() { marks_.remove(); }

private:
    double along(engine::Vec2 point) const { return horizontal_ ? point.x : point.y; }
    double pageLength() const { return along({engine::kContentWidth, engine::kContentHeight}); }
    /// The share of the content that is on the screen.
    double shareShown() const { return pageLength() / (limit_ + pageLength()); }
    void glide();

    bool horizontal_;
    Mode mode_ = Mode::paged;
    double limit_ = 0;  // Resting offsets lie from -limit_ to 0.
    int maxPage_ = 0;

    double offset_ = 0;
    double restOffset_ = 0;  // Where the drag started from.
    double destiny_ = 0;
    bool action_ = false;  // A drag or its glide is under way.

    bool clicked_ = false;  // The finger is down.
    double fingerStart_ = 0;
    double finger_ = 0;
    engine::Millis heldSince_{};
    double throw_ = 0;  // Points that the last drag carries on for.

    Layer marks_;
    std::vector<engine::Handle<engine::Circle>> dots_;
    engine::Handle<engine::Circle> mark_;
    engine::Handle<engine::Rect> thumb_;
};

}  // namespace kit
