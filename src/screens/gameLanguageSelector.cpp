/*
 * Lists the languages as buttons, stores the one that is touched and goes on to "gameSplash".
 */
#include "screens/gameLanguageSelector.hpp"

#include "core/functions/messages.hpp"

namespace screens {
namespace {

constexpr double kFirstRow = 160;
constexpr double kRowStep = 170;

}  // namespace

void LanguageSelector::create() {
    background();
    // Rows stand 170 apart: 160, 330, 500 and so on.
    for (int row = 0; row < std::ssize(kLanguages); ++row) addChoice(kLanguages[row], kFirstRow + row * kRowStep);
    // The empty handler takes the back key, so that pressing it does nothing.
    onBackKey([] {}, BackKeys::backOnly);
    core::usedMemory(runtime(), name(), "Start");
}

void LanguageSelector::leaving() {
    core::usedMemory(runtime(), name(), "Exit");
}

void LanguageSelector::addChoice(const Language& language, double y) {
    auto face = picture("bt_blue", {320, y});
    face->scaleX = 1.1;
    face->scaleY = 1.2;
    face->onTouch([this, code = language.code](const engine::TouchEvent& touch) {
        // Acts on the first phase only, so one touch chooses once; the later phases are still
        // reported as handled.
        if (touch.phase == engine::TouchPhase::began) choose(code);
        return true;
    });
    view().addImage(flagPicture(language.code), {.x = 190, .y = y - 3, .scale = 0.7});
    label(language.ownName, {236, y}, 42)->anchorx(0);
}

void LanguageSelector::choose(std::string_view code) {
    data.language = code;
    data.languageSelected = true;
    game.SaveGameData();
    sendEvent("Click", "BTLanguage");
    leaveTo("gameSplash");
}

}  // namespace screens
