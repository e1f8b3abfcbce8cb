#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/group.hpp"

/// On-screen controls: a steering stick, and buttons that act as keys.
namespace core::vpad {

inline constexpr double kDefaultStickSize = 96;
inline constexpr double kDefaultButtonRadius = 64;
inline constexpr std::string_view kAnalogMode = "analogico";

/// A ring with a knob, or a pad of four arrows. It raises no event: its owner asks `getSpeed` once a frame.
class Stick : public engine::Group {
public:
    /// `mode` is `kAnalogMode`, in any case, for the ring; any other text gives the arrows.
    Stick(engine::Runtime& runtime, double size, std::string_view mode);

    /// Lays a picture on the ring, or on each arrow. An arrow's picture points right, and turns with the arrow.
    void fill(const std::string& picture);
    /// Draws the arrows closer, and keeps only the "horizontal" or the "vertical" pair.
    void axis(std::string_view value);
    /// Lets the keyboard's arrow keys press the arrows that are shown, or push the knob left and right.
    void useArrowKeys();

    /// These two act on the ring and its knob only.
    void hide();
    void show();

    /// A paused stick still lets go, but takes no new direction.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// Each part runs from -1 to 1.
    engine::Vec2 getSpeed() const { return output_; }

private:
    void addRing();
    void addArrows();
    void touchRing(const engine::TouchEvent& touch);
    void touchArrow(const engine::TouchEvent& touch, engine::Vec2 direction);
    void touchAroundArrows(const engine::TouchEvent& touch);

    double size_;
    double arrowDistance_;
    engine::Vec2 output_;
    bool paused_ = false;
    engine::Handle<engine::Rect> square_;
    engine::Handle<engine::Circle> ring_;
    engine::Handle<engine::Circle> knob_;
    std::vector<engine::Handle<engine::Rect>> arrows_;
};

/// Raises the same key events as a device's key, under its own key name.
class Button : public engine::Group {
public:
    Button(engine::Runtime& runtime, double radius, std::string keyName);
    Button(engine::Runtime& runtime, std::string picture, std::string keyName);

    /// The circle or the picture, to be tinted.
    engine::Shape& face() const { return *face_; }

    void activate();
    void deactivate() { listener_.cancel(); }

private:
    void press();
    void letGo();

    std::string keyName_;
    engine::Handle<engine::Shape> face_;
    engine::Subscription listener_;
    std::optional<engine::Vec2> restingScale_;  // Set while the button is down.
};

engine::Handle<Stick> newStick(engine::Group& parent, double size = kDefaultStickSize,
                               std::string_view mode = kAnalogMode);
engine::Handle<Button> newButton(engine::Group& parent, double radius = kDefaultButtonRadius, std::string keyName = {});
engine::Handle<Button> newButton(engine::Group& parent, std::string picture, std::string keyName = {});

}  // namespace core::vpad
