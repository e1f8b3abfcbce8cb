/*
 * Shows the policy as a web page and records whether the player agrees. Page and buttons appear on
 * timers, the page after 2 seconds and the buttons 0.2 seconds later, whether or not the page has
 * finished loading. Every way out runs through leave, which picks the next scene by
 * data.privacyPolicy or, without a connection, asks the game to exit.
 */
#include "screens/gamePrivacityPolice.hpp"

#include "core/functions/messages.hpp"

namespace screens {
namespace {

constexpr engine::Vec2 kPage{320, 456};
constexpr engine::Size kPageSize{540, 590};
constexpr engine::Millis kPageDelay = 2000ms;
constexpr engine::Millis kButtonsDelay = 2200ms;
constexpr const char* kNoConnection =
    "No connection: the requested content requires internet access. Please check your cell phone connection and try "
    "again.";

}  // namespace

void PrivacityPolice::create() {
    background();
    ribbon("PRIVACY POLICY");
    picture("privacyPolicy", kPage);
    view().addRect(kPageSize, {.x = kPage.x, .y = kPage.y}, engine::kClear)->stroke = {6, engine::kBlack};
    consent_ =
        button("bt_blue", data.privacyPolicy ? "I don't agree" : "I agree", {320, 860}, [this] { toggleConsent(); });
    back_ = backButton([this] { leave(); });
    consent_->visible = back_->visible = false;

    const bool connected = runtime().network.connected();
    view().addText(connected ? "LOADING ..." : kNoConnection,
                   {.font = game.fonts.path, .size = 32, .wrapWidth = 480, .align = engine::Align::centre},
                   engine::kAtCentre);
    if (connected) loadPage();
    showSpinner({0, -160});
    after(kButtonsDelay, [this] { showButtons(); });
    onBackKey([this] { leave(); });
    core::usedMemory(runtime(), name(), "Start");
}

void PrivacityPolice::leaving() {
    game.SaveGameData();
    core::usedMemory(runtime(), name(), "Exit");
}

void PrivacityPolice::loadPage() {
    page_ = view().add<engine::WebView>(kPageSize);
    page_->moveTo(kPage);
    page_->visible = false;
    // The language code is part of the file name, so "en" asks for privacyPolice-en.html.
    page_->request(fmt::format("{}/privacy/privacyPolice-{}.html", game.settings.serviceUrl, data.language));
    after(kPageDelay, [this] { page_->visible = true; });
}

void PrivacityPolice::showButtons() {
    // Asked afresh, since the connection may have changed since the screen opened.
    const bool connected = runtime().network.connected();
    consent_->visible = connected;
    // A connected player who has not agreed sees only the consent button.
    back_->visible = data.privacyPolicy || !connected;
    game.spinner->cancel();
}

void PrivacityPolice::toggleConsent() {
    // The button works both ways: for a player who had agreed it withdraws the consent, and leave
    // then goes to "gameSplash".
    data.privacyPolicy = !data.privacyPolicy;
    game.SaveGameData();
    leave();
}

void PrivacityPolice::leave() {
    playSound("button");
    // There is no page to hide if the screen opened without a connection.
    if (page_) page_->visible = false;
    if (!runtime().network.connected()) return runtime().requestExit();
    leaveTo(data.privacyPolicy ? "gameTitle" : "gameSplash");
}

}  // namespace screens
