#pragma once

#include <fmt/format.h>

#include "game/screen.hpp"
#include "prototypes/rules/press.hpp"

namespace prototypes {

/// What the two road scenes share: the controls, the readout and the frame listener.
class RoadScene : public game::Screen {
protected:
    struct Controls {
        engine::Vec2 stick;
        engine::Vec2 brake;
        engine::Vec2 throttle;
        double pedalRadius;
    };

    explicit RoadScene(game::Game& owner) : Screen(owner, Teardown::ownOnly) {}

    /// Lays the controls and the readout over the view, and from then on calls `step` every frame.
    void startDriving(const Controls& controls);
    virtual void step(const Press& press) = 0;

    /// An area that fades from one colour to another on its way down.
    engine::Handle<engine::Rect> addFade(double top, double bottom, engine::Color from, engine::Color to);
    /// Distance pales the land below this one's y, which is to be kept on the horizon.
    engine::Handle<engine::Rect> addMist();
    /// A round button's shading and word.
    void dress(engine::Shape& face, engine::Color color, std::string_view caption);

    template <class... Args>
    void readOut(fmt::format_string<Args...> format, Args&&... args) {
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
        showReadout({line.data(), line.size()});
    }

private:
    void addPedal(engine::Vec2 at, double radius, const char* key, std::string hotKey, engine::Color color,
                  std::string_view caption);
    void showReadout(std::string_view line);

    Press press_;
    engine::Handle<engine::Text> myText_;
};

}  // namespace prototypes
