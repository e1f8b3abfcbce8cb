/*
 * Swaps a lone pause button for a shaded menu by flipping the visibility of the two. The buttons
 * only run the given actions, so a tap on pause or play changes nothing here until the owner calls
 * setOpen.
 */
#include "race/view/pauseMenu.hpp"

namespace race {

PauseMenu::PauseMenu(engine::Runtime& runtime, const Layout& layout, const Actions& actions)
    : Group(runtime), pause_(addImage("data/graphic/gui/pause.png", layout.pause)), menu_(addGroup()) {
    pause_->onTap(actions.toggle);

    menu_->addRect(engine::kContentSize, engine::kAtCentre, engine::kBlack)->alpha = 0.6;
    menu_->addImage("data/graphic/gui/play.png", layout.play)->onTap(actions.toggle);
    menu_->addImage("data/graphic/gui/control2.png", layout.control)->onTap(actions.setup);
    // Home acts on each touch event it receives, without looking at its phase. It keeps its own
    // copy of the action, because `actions` is only a reference and may be gone by then.
    menu_->addImage("data/graphic/gui/home.png", layout.home)
        ->onTouch([home = actions.home](const engine::TouchEvent&) {
            home();
            return true;
        });
    setOpen(false);
}

void PauseMenu::setOpen(bool open) {
    pause_->visible = !open;
    menu_->visible = open;
}

}  // namespace race
