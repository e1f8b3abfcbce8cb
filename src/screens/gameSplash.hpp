#pragma once

#include "game/screen.hpp"

namespace screens {

/// The maker's logo, and then the first step of start-up that is still to be taken.
class Splash : public game::Screen {
public:
    explicit Splash(game::Game& owner) : Screen(owner, Teardown::ownOnly) {}

private:
    void create() override;
    void leaving() override;

    void addBars();
    void paintBars(engine::Color color);
    void route();
};

/// Where a start from a reminder passes on its way to the title. It shows nothing.
class ShowNotification : public game::Screen {
public:
    explicit ShowNotification(game::Game& owner) : Screen(owner, Teardown::ownOnly) {}

private:
    void create() override;
};

}  // namespace screens
