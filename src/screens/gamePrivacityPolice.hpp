#pragma once

#include "engine/webView.hpp"
#include "game/menuScreen.hpp"

namespace screens {

/// The privacy policy and the player's consent to it. Without a connection there is no way past.
class PrivacityPolice : public game::MenuScreen {
public:
    explicit PrivacityPolice(game::Game& owner) : MenuScreen(owner) {}

private:
    void create() override;
    void leaving() override;

    void loadPage();
    void showButtons();
    void toggleConsent();
    void leave();

    engine::Handle<engine::WebView> page_;  // None when there was no connection.
    engine::Handle<game::Button> consent_;
    engine::Handle<game::Button> back_;
};

}  // namespace screens
