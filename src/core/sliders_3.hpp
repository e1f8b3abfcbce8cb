#pragma once

#include <optional>
#include <string_view>

#include "core/scrollIndicators.hpp"

namespace core {

/// A kinetic scroll area: an almost invisible rectangle that turns drags and flicks into an offset. It moves nothing
/// itself; its owner lays it over the content, and shifts the content by `slider` every frame.
/// It claims no touch, so a button under it asks `moved` before it acts.
class Sliders3 : public engine::Group {
public:
    enum class Style {
        free = 1,
        paged = 2,  ///< A page is as large as the area.
    };

    /// The least opacity at which an object still takes touches.
    static constexpr double kUnseen = 0.01;

    /// At first the area covers the whole screen.
    explicit Sliders3(engine::Runtime& runtime);

    void setArea(engine::Vec2 centre, engine::Size size, double opacity = kUnseen);
    /// Holds the offset within the limits during a drag too.
    void fixBorder(bool fix = false) { fix_ = fix; }
    void setStylus(Style style = Style::free) { stylus_ = style; }
    /// Each offset runs between 0 and its limit, which may be negative.
    void setLimits(double limitX, double limitY);
    /// Adds page dots for "circle", and scroll bars for anything else. Set the area and the limits first.
    void setPointer(std::string_view style = "rect", std::optional<double> dotRowY = {});

    /// Jump to an offset.
    void posX(double offset) { across_.jumpTo(offset); }
    void posY(double offset) { down_.jumpTo(offset); }

    /// What to add to the content's position.
    engine::Vec2 slider() const { return {sliderX(), sliderY()}; }
    double sliderX() const { return -across_.offset; }
    double sliderY() const { return -down_.offset; }
    /// Whether the current or last touch has become a drag.
    bool moved() const { return dragged_; }

    /// While paused it ignores touches, but a glide under way runs on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Stops for good, and cancels every timer and transition of the app. The group is its owner's to remove.
    void destroy();

private:
    struct Axis {
        double offset = 0;  ///< Grows as the finger goes left or up.
        double destiny = 0;
        double limit = 0;
        bool active = true;
        double offsetAtStart = 0;
        double pull = 0;  ///< How far the finger has gone, in the offset's sense.

        double clamped(double value) const;
        void jumpTo(double value);
        void grab();
        void follow(double distance, bool holdWithinLimit);
        void flick(engine::Millis duration, engine::Millis carry);
        void releaseFree(engine::Millis duration);
        void releasePaged(engine::Millis duration, double pageLength);
    };

    /// The last touch that began on the area. A finger that slides in without beginning there is measured from it.
    struct Finger {
        engine::Vec2 start;
        engine::Millis since;
    };

    void touchArea(const engine::TouchEvent& touch);
    void grab(const engine::TouchEvent& touch);
    void follow(engine::Vec2 position);
    void release(engine::Millis duration);
    void updateSlider();
    void glide();

    engine::Handle<engine::Rect> area_;
    engine::Handle<ScrollIndicator> pointer_;
    engine::Subscription touches_;
    Axis across_;
    Axis down_;
    Style stylus_ = Style::free;
    std::optional<Finger> lastBegan_;
    bool touching_ = false;            // The scroll bars fade only once it is over.
    std::optional<double> dotOffset_;  // Of a page dot that was tapped, until the area's next release.
    bool fix_ = false;
    bool paused_ = false;
    bool gliding_ = false;
    bool dragged_ = false;
};

}  // namespace core
