/*
 * Takes a nickname from the player and asks the leaderboard to accept it. The text field holds the
 * name throughout: filter corrects each edit, submit sends the text, and leave stores it. The
 * answer is not waited for as an event but looked up after a fixed five seconds, and pause_
 * freezes the text in between.
 */
#include "screens/gameNickName.hpp"

#include <algorithm>

namespace screens {
namespace {

constexpr std::size_t kMaxBytes = 13;
constexpr std::string_view kAnonymous = "Anonymous";
constexpr engine::Millis kAnswerTime = 5000ms;
constexpr engine::Vec2 kField{320, 320};

bool isAccepted(char c) {
    return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

void NickName::create() {
    background();
    ribbon("NickName");
    panel({24, 132, 616, 460});
    picture("helmet", {320, 212}, 1.6);
    field_ = view().add<engine::TextField>(
        engine::Size{330, 60},
        engine::TextStyle{.font = game.fonts.path, .size = 34, .color = game::kNavy, .align = engine::Align::centre});
    field_->moveTo(kField);
    prompt_ = label("Enter your Nickname", {320, 398}, 36);
    field_->setText(data.gsiUserDisplayName);
    showForm(true);

    listen(field_->editing, [this](const engine::TextEdit& edit) { filter(edit); });
    listen(field_->submitted, [this] { submit(); });
    // The same flag decides where leave goes: with it set there is no back button, and the next
    // scene is the circuit choice.
    if (!data.instalation) backButton([this] { leave(); });
    onBackKey([this] { leave(); }, BackKeys::backOnly);
}

void NickName::filter(const engine::TextEdit& edit) {
    // One character outside the accepted set undoes the whole edit, so pasting "Ana_1" brings back
    // the old text. A text that is merely too long is cut to its first 13 bytes.
    if (pause_ || !std::ranges::all_of(edit.text, isAccepted)) {
        field_->setText(edit.oldText);
    } else if (edit.text.size() > kMaxBytes) {
        field_->setText(edit.text.substr(0, kMaxBytes));
    }
}

void NickName::submit() {
    // This name is not sent to the service, only stored.
    if (field_->text() == kAnonymous) return leave();
    showSpinner({0, -100});
    pause_ = true;
    showForm(false);
    // A late refusal of an earlier name must not count against this one.
    game.leaderboard.ResetServerStatus();
    game.leaderboard.UpdateScoreNickName(field_->text());
    after(kAnswerTime, [this] { lookAtAnswer(); });
}

// Only a refusal keeps the player here: without an answer the name is kept on this device.
void NickName::lookAtAnswer() {
    game.spinner->cancel();
    pause_ = false;
    // Has to be read before the reset below, which clears it.
    const bool taken = game.leaderboard.ErrorWhenUpdateNickName();
    game.leaderboard.ResetServerStatus();
    if (!taken) return leave();
    runtime().alerts.show({game::appGameName, "This nickname already exists ."},
                          guarded([this](int /*button*/) { showForm(true); }));
}

void NickName::showForm(bool shown) {
    field_->visible = prompt_->visible = shown;
    if (shown) field_->takeFocus();
}

void NickName::leave() {
    data.scoreUserName = field_->text();
    game.SaveGameData();
    leaveTo(data.instalation ? "gameSelectMap" : "gameTitle");
}

}  // namespace screens
