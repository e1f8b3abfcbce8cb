#pragma once

#include <optional>
#include <string_view>

#include "kit/gestures.hpp"
#include "kit/layer.hpp"

namespace kit {

/// A joystick in the bottom third of the screen, worked by a finger or by the arrow keys.
class Stick {
public:
    enum class Mode {
        analog,    ///< The speed grows with the knob's distance from the centre.
        eightWay,  ///< Eight directions at full speed.
    };

    /// A finger sets the flags of every direction that it passes, and clears them only when it is lifted.
    struct Press {
        bool right = false;
        bool down = false;
        bool left = false;
        bool up = false;

        friend bool operator==(Press, Press) = default;
    };

    explicit Stick(engine::Group& group) : layer_(group) {}

    /// Draws the pad and starts listening.
    void create(Mode mode = Mode::analog);
    /// The speed at full push.
    void setSpeed(double speed) { fullSpeed_ = speed; }

    engine::Vec2 getSpeed() const { return speed_; }
    Press getPress() const { return press_; }
    bool getPressRight() const { return press_.right; }
    bool getPressLeft() const { return press_.left; }
    bool getPressUp() const { return press_.up; }
    bool getPressDown() const { return press_.down; }
    /// "right", "rightdown", "down" and so on round to "rightup"; empty at rest.
    std::string_view getDirection() const { return direction_; }
    /// The number of the combo that was just completed, once.
    std::optional<int> getSequence();

    /// The hidden debug text stays in the owner's group.
    void destroy();

private:
    void key(const engine::KeyEvent& event);
    void touch(const engine::TouchEvent& event);
    void push(engine::Vec2 finger);
    void letGo();
    void view_Update();
    /// Turns the arrow keys into a push.
    void teclado();
    void view_Direction();

    Layer layer_;
    engine::Handle<engine::Circle> knob_;
    engine::Handle<engine::Text> debug_;
    Mode mode_ = Mode::analog;
    double fullSpeed_ = 1;

    bool touched_ = false;
    int angle_ = 0;
    double distance_ = 0;
    engine::Vec2 speed_;
    Press press_;
    std::string_view direction_;
    Gestures gestures_;
};

}  // namespace kit
