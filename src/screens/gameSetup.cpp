/*
 * Lays out four rows of settings and a line of flags, and writes a change to data and saves it at
 * once. The two switches are polled every frame, while the other controls act on taps. Handlers
 * for pad size, reminders and language call showChoices(), which redraws outlines, mark and flags
 * from data, so that data alone decides what is shown.
 */
#include "screens/gameSetup.hpp"

#include "screens/languages.hpp"
#include "screens/music.hpp"

namespace screens {
namespace {

constexpr double kSwitchTextSize = 40;
constexpr engine::Size kSwitchSize{150, 52};
// How far each box stands beyond the gap after its label. SOUND is the wider word, so its box comes in less.
constexpr engine::Vec2 kMusicBoxOffset{50, 0};
constexpr engine::Vec2 kSoundBoxOffset{30, 0};
constexpr double kFlagStep = 110;

constexpr engine::Box kPanel{24, 180, 616, 780};
constexpr int kRows = 4;
constexpr double kIconColumn = 92;
constexpr double kTextColumn = 156;
constexpr double kRightEdge = 588;
constexpr engine::Size kSquare{76, 76};
constexpr engine::Gradient kSquareFill{engine::Color::hex(0x2B4A8C), game::kNavy};

// Rows count from 1. The panel is 600 high, so a row takes 150: row 1 has its middle at 255 and
// row 4 at 705. Halves fall on the borders between rows, as 1.5 gives 330.
constexpr double rowMiddle(double row) {
    return kPanel.top + (row - 0.5) * kPanel.height() / kRows;
}

engine::Handle<engine::Rect> addSquare(engine::Group& group, engine::Vec2 at) {
    auto square = group.addRoundedRect(kSquare, 16, {.x = at.x, .y = at.y});
    square->gradient = kSquareFill;
    return square;
}

}  // namespace

void Setup::create() {
    game.GA.SendScreen("Game Setup");
    playMusic(music::kTitle);

    background();
    ribbon("SETUP");
    backTo(parameter().empty() ? "gameTitle" : parameter());
    auto sheet = panel(kPanel);
    sheet->color = engine::kWhite;
    sheet->gradient = {engine::kWhite, engine::Color::hex(0xDCE7FA)};
    for (int row = 1; row < kRows; ++row) {
        view().addRect({536, 2}, {.x = 320, .y = rowMiddle(row + 0.5)}, game::kNavy.withAlpha(0.12));
    }

    addIcon("music", rowMiddle(1));
    addSwitch(musicSwitch_, "MUSIC", rowMiddle(1), data.music > 0, kMusicBoxOffset);
    addIcon("sound", rowMiddle(2));
    addSwitch(soundSwitch_, "SOUND", rowMiddle(2), data.sound > 0, kSoundBoxOffset);
    addIcon("pad", rowMiddle(3));
    addPadSizes(rowMiddle(3));
    addOptOut(rowMiddle(4));
    addFlags(860);
    // Follows the rows and the flags, because it writes to the squares, the mark and the flags
    // that they create.
    showChoices();
    onFrame([this] { pollSwitches(); });
}

void Setup::addIcon(std::string_view icon, double y) {
    view().addCircle(42, {.x = kIconColumn, .y = y})->gradient = game::kBlueFill;
    picture(icon, {kIconColumn, y}, 0.9);
}

void Setup::addSwitch(core::Switch& control, const std::string& text, double y, bool on, engine::Vec2 boxOffset) {
    game::buildSwitch(control, text, {kTextColumn, y}, kSwitchTextSize, kSwitchSize, on, boxOffset);
    control.setFillColor(1);
}

void Setup::addPadSizes(double y) {
    // Spreads the squares so that the first begins at kTextColumn and the last ends at kRightEdge.
    // With three sizes, for example, the step would be 356 / 2 = 178 and the middles 194, 372 and
    // 550. The division needs at least two sizes.
    const double step = (kRightEdge - kTextColumn - kSquare.width) / (core::kMaxControl - 1);
    for (int size = 1; size <= core::kMaxControl; ++size) {
        const double x = kTextColumn + kSquare.width / 2 + (size - 1) * step;
        // Appended in order of size, so that the index in btRectControl_ is the size itself.
        btRectControl_.append(addSquare(view(), {x, y}));
        btRectControl_[size]->onTap([this, size] { choosePadSize(size); });
        label(std::to_string(size), {x + 1, y + 2}, 38);
    }
}

void Setup::addOptOut(double y) {
    const auto cancelNotification = addSquare(view(), {kIconColumn, y});
    cancelNotification->onTap([this] { toggleReminders(); });
    checkNotification_ = view().addRoundedRect({40, 40}, 9, {.x = kIconColumn, .y = y}, game::kRed);
    view().addText("Cancel notification", {game.fonts.path, 38, game::kNavy}, {.x = kTextColumn, .y = y, .anchorX = 0});
}

// They stay hidden while the game's texts come in one language only.
void Setup::addFlags(double y) {
    // Centres the row: two flags stand 55 to either side of the middle, and three stand at -110, 0
    // and 110 from it.
    double x = engine::kCentre.x - (data.sigla.size() - 1) * kFlagStep / 2;
    for (const std::string& code : data.sigla) {
        flag_[code] = view().addImage(flagPicture(code), {.x = x, .y = y, .visible = false});
        flag_[code]->onTap([this, code] { offerLanguage(code); });
        x += kFlagStep;
    }
}

void Setup::showChoices() {
    for (int size = 1; size <= core::kMaxControl; ++size) {
        btRectControl_[size]->stroke = size == data.control ? engine::Stroke{7, game::kRed} : engine::Stroke{2};
    }
    // The label speaks of cancelling, so the mark shows when reminders are off.
    checkNotification_->visible = !data.notificationIsActive;
    for (const auto& [code, flag] : flag_) flag->alpha = code == data.language ? 1 : 0.5;
}

// Saving happens inside the click checks, so the data is not saved on every frame. A volume is all
// or nothing, 1 or 0.
void Setup::pollSwitches() {
    if (musicSwitch_.checkClick()) {
        data.music = musicSwitch_.getStatus() ? 1 : 0;
        game.audioManager.SetMusicVolume(data.music);
        game.SaveGameData();
    }
    if (soundSwitch_.checkClick()) {
        data.sound = soundSwitch_.getStatus() ? 1 : 0;
        game.audioManager.SetSoundVolume(data.sound);
        game.SaveGameData();
    }
}

void Setup::choosePadSize(int size) {
    playSound("button");
    data.control = size;
    showChoices();
    game.SaveGameData();
}

// Turning reminders on takes effect at once, but turning them off asks first. OK is the first
// button here, so answer 1 confirms and other answers change nothing.
void Setup::toggleReminders() {
    playSound("button");
    if (!data.notificationIsActive) return setReminders(true);
    const auto onAnswer = [this](int answer) {
        if (answer == 1) setReminders(false);
    };
    runtime().alerts.show({"", "really want to cancel notification", {"OK", "Cancel"}}, guarded(onAnswer));
}

void Setup::setReminders(bool active) {
    data.notificationIsActive = active;
    showChoices();
    game.SaveGameData();
}

void Setup::offerLanguage(const std::string& code) {
    playSound("button");
    if (code == data.language) return;
    // The code is copied into the handler, since the answer can come after this method has
    // returned, when the reference may no longer be valid.
    const auto onAnswer = [this, selectIdLanguage = code](int answer) {
        // CANCEL stands first in this alert, so OK is answer 2, the reverse of toggleReminders().
        if (answer != 2) return;
        data.language = selectIdLanguage;
        showChoices();
        game.SaveGameData();
    };
    runtime().alerts.show({"aviso", "Apagar todo seu o progresso", {"CANCEL", "OK"}}, guarded(onAnswer));
}

}  // namespace screens
