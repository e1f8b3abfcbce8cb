/*
 * Draws the current alert as a panel over a darkened screen and turns touches and keys into the
 * number of the chosen button. When the alerts signal a change, the whole view is taken down and
 * built again from the alert then current. Touch and keyboard share one selected index and one
 * pressed flag, and both end in the alerts' `answer`, which is given numbers from 1 while the
 * buttons here are indexed from 0.
 */
#include "host/video/alertDialog.hpp"

#include "engine/runtime.hpp"

namespace host {
namespace {

using engine::Color;

constexpr double kPanelWidth = 540;
constexpr double kPanelRadius = 24;
constexpr double kPadding = 32;
// 540 - 2 * 32 = 476, the width that text wraps to and that a row of buttons fills.
constexpr double kInnerWidth = kPanelWidth - 2 * kPadding;
constexpr double kGap = 20;
constexpr double kButtonHeight = 76;
constexpr double kButtonRadius = 18;
constexpr std::size_t kMostButtonsInARow = 2;
constexpr double kTallestPanel = engine::kContentHeight - 48;

constexpr engine::Gradient kPanelFill{Color::hex(0x1F3A70), Color::hex(0x101A36)};
constexpr engine::Gradient kSelectedFill{Color::hex(0x1E88FF), Color::hex(0x0B57C9)};
constexpr engine::Gradient kPlainFill{Color::hex(0x34487A), Color::hex(0x24335C)};

// Adds a centred paragraph at `top`, and gives the top of what follows.
double addParagraph(engine::Group& panel, const std::string& text, engine::TextStyle style, double top) {
    // Missing text takes no gap either, so without a title the message starts at the top padding.
    if (text.empty()) return top;
    style.wrapWidth = kInnerWidth;
    style.align = engine::Align::centre;
    return top + panel.addText(text, std::move(style), {.y = top, .anchorY = 0})->height() + kGap;
}

// One or two buttons share a row; three or more are stacked. Giving each column its width plus a
// gap, two get (476 + 20) / 2 - 20 = 228 each and run from -238 to -10 and from 10 to 238 about
// the panel's middle. `count` must not be 0, since the columns divide.
engine::Box buttonPlace(std::size_t index, std::size_t count, double top) {
    const std::size_t columns = count <= kMostButtonsInARow ? count : 1;
    const double width = (kInnerWidth + kGap) / static_cast<double>(columns) - kGap;
    const std::size_t row = index / columns;
    const double left = -kInnerWidth / 2 + static_cast<double>(index % columns) * (width + kGap);
    top += static_cast<double>(row) * (kButtonHeight + kGap);
    return {left, top, left + width, top + kButtonHeight};
}

}  // namespace

AlertDialog::AlertDialog(engine::Runtime& runtime) : scope_(runtime) {
    scope_.listen(runtime.alerts.changed, [this] { rebuild(); });
    scope_.listen(runtime.input.alertKeys, [this](const engine::KeyEvent& key) {
        onKey(key);
        return true;
    });
    // An alert may be open already, and no change would announce it.
    rebuild();
}

AlertDialog::~AlertDialog() {
    view_.remove();
}

void AlertDialog::rebuild() {
    // With no alert left, this clearing is all that a rebuild does.
    view_.remove();
    buttons_.clear();
    pressed_ = false;
    const engine::Alert* alert = scope_.runtime().alerts.current();
    if (!alert) return;

    view_ = scope_.runtime().overlay().addGroup(engine::kAtCentre);
    view_->addRect({2 * engine::kContentWidth, 2 * engine::kContentHeight}, {}, engine::kBlack.withAlpha(0.6));
    const auto panel = view_->addGroup();
    // Added first to lie beneath the text and buttons, though its size is known only after they
    // are laid out.
    const auto ground = panel->addRoundedRect({}, kPanelRadius, {.anchorY = 0});
    ground->gradient = kPanelFill;
    ground->stroke = {2, engine::kWhite.withAlpha(0.3)};

    double top = addParagraph(*panel, alert->title, {.font = engine::kSystemFontBold, .size = 38}, kPadding);
    top = addParagraph(*panel, alert->message, {.size = 28, .color = Color::hex(0xDCE6FA)}, top) + kGap / 2;
    double bottom = top;
    for (std::size_t i = 0; i < alert->buttons.size(); ++i) {
        const engine::Box place = buttonPlace(i, alert->buttons.size(), top);
        addButton(*panel, alert->buttons[i], place);
        bottom = place.bottom;
    }
    // The buttons have no fill until this, and the selection may still be the last alert's.
    select(0);

    const double height = bottom + kPadding;
    ground->size = {kPanelWidth, height};
    panel->setScale(std::min(1.0, kTallestPanel / height));
    // The panel hangs from its top edge, so going up by half its scaled height centres it: 400
    // high at full scale gives -200.
    panel->y = -height * panel->scaleY / 2;
}

void AlertDialog::addButton(engine::Group& panel, const std::string& label, const engine::Box& place) {
    const engine::Placement centre{.x = place.centre().x, .y = place.centre().y};
    const auto button = panel.addRoundedRect(place.size(), kButtonRadius, centre);
    const auto text = panel.addText(label, {.font = engine::kSystemFontBold, .size = 30}, centre);
    // In a button 228 wide there is room for 208, so a label 260 wide is scaled by 0.8.
    if (const double room = place.width() - kGap; text->width() > room) text->setScale(room / text->width());

    // Read before the button is stored, the count of buttons is the index it is about to get.
    button->onTouch([this, index = static_cast<int>(buttons_.size())](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::began) {
            select(index);
            pressed_ = true;
        } else if (touch.phase == engine::TouchPhase::ended && pressed_ && selected_ == index) {
            // Reached only if the selection still is this button: an arrow key pressed during the
            // touch moves it away.
            scope_.runtime().alerts.answer(index + 1);
        }
        return true;
    });
    buttons_.push_back(button);
}

void AlertDialog::select(int index) {
    const int count = static_cast<int>(buttons_.size());
    // Adding the count wraps a step back from the first: with three buttons, -1 becomes 2, and 3
    // becomes 0.
    selected_ = count > 0 ? (index + count) % count : 0;
    for (int i = 0; i < count; ++i) {
        buttons_[i]->gradient = i == selected_ ? kSelectedFill : kPlainFill;
        buttons_[i]->stroke = {2, engine::kWhite.withAlpha(i == selected_ ? 0.85 : 0.2)};
    }
}

void AlertDialog::onKey(const engine::KeyEvent& key) {
    // Backing out is an answer only where there is no choice to make.
    const bool dismisses = buttons_.size() == 1 && (key.keyName == "escape" || key.keyName == "back");
    if (key.pressed("left") || key.pressed("up")) {
        select(selected_ - 1);
    } else if (key.pressed("right") || key.pressed("down") || key.pressed("tab")) {
        select(selected_ + 1);
    } else if (key.keyName == "enter" || key.keyName == "space" || dismisses) {
        // The press only arms the answer, and the release gives it.
        if (key.phase == engine::KeyPhase::down) {
            pressed_ = true;
        } else if (pressed_) {
            scope_.runtime().alerts.answer(selected_ + 1);
        }
    }
}

}  // namespace host
