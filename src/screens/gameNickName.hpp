#pragma once

#include "engine/textField.hpp"
#include "game/menuScreen.hpp"

namespace screens {

/// Asks for the name under which the score service lists the player's times.
class NickName : public game::MenuScreen {
public:
    explicit NickName(game::Game& owner) : MenuScreen(owner) {}

private:
    void create() override;

    void filter(const engine::TextEdit& edit);
    void submit();
    void lookAtAnswer();
    void showForm(bool shown);
    void leave();

    engine::Handle<engine::TextField> field_;
    engine::Handle<core::TextShadow> prompt_;
    bool pause_ = false;  // The service is being asked.
};

}  // namespace screens
