#pragma once

#include "engine/group.hpp"

namespace race {

/// The pause button, and the shade and the buttons that take its place while the race is paused.
class PauseMenu : public engine::Group {
public:
    struct Layout {
        engine::Placement pause{.x = 64, .y = 145, .scale = 0.4};
        engine::Placement play{.x = 420, .y = 475, .scale = 0.4};
        /// One that is not visible leaves the menu without a setup button.
        engine::Placement control{.x = 320, .y = 475, .scale = 0.4};
        engine::Placement home{.x = 220, .y = 475, .scale = 0.4};
    };

    struct Actions {
        engine::Action toggle;
        engine::Action setup;
        engine::Action home;
    };

    PauseMenu(engine::Runtime& runtime, const Layout& layout, const Actions& actions);

    void setOpen(bool open);

private:
    engine::Handle<engine::Image> pause_;
    engine::Handle<engine::Group> menu_;
};

}  // namespace race
