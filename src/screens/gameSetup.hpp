#pragma once

#include <map>

#include "core/switch.hpp"
#include "game/menuScreen.hpp"

namespace screens {

/// Music, sound, the steering pad's size and reminders. It goes back to the scene that its parameter names.
class Setup : public game::MenuScreen {
public:
    explicit Setup(game::Game& owner) : MenuScreen(owner) {}

private:
    void create() override;

    void addIcon(std::string_view icon, double y);
    void addSwitch(core::Switch& control, const std::string& text, double y, bool on, engine::Vec2 boxOffset);
    void addPadSizes(double y);
    void addOptOut(double y);
    void addFlags(double y);
    void showChoices();

    void pollSwitches();
    void choosePadSize(int size);
    void toggleReminders();
    void setReminders(bool active);
    void offerLanguage(const std::string& code);

    core::Switch musicSwitch_{view()};
    core::Switch soundSwitch_{view()};
    core::Numbered<engine::Handle<engine::Rect>> btRectControl_;
    engine::Handle<engine::Rect> checkNotification_;
    std::map<std::string, engine::Handle<engine::Image>> flag_;
};

}  // namespace screens
