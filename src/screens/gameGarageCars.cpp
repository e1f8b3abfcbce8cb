/*
 * Lays out the owned cars as pages of the showroom's carousel and lets a tap choose the one to
 * drive. The choice lives in data.car, as a car number, with 0 for none yet, and a version for
 * that car. showPage draws everything from that state, so carTapped changes the state first and
 * then calls it.
 */
#include "screens/gameGarageCars.hpp"

#include "screens/circuitScenery.hpp"

namespace screens {
namespace {

constexpr engine::Vec2 kStand{320, 456};
constexpr engine::Vec2 kStatus{320, 690};

}  // namespace

void Garage::create() {
    if (data.garage.size() == 0) return leaveTo("gameSelectMap");
    // An empty list from a failed load fails this test, and the music is left as it is.
    if (const auto scenary = loadSceneries(game); data.circuit() <= scenary.size()) {
        playMusic(scenary[data.circuit()].music);
    }

    core::Numbered<core::CarRef> cars;
    for (int page = 1; page <= data.garage.size(); ++page) cars.append(data.garage[page]);
    buildShowroom("GARAGE", cars, kStand.y);

    panel({452, 114, 616, 170});
    counter_ = label("", {534, 144}, 31);
    counter_->fitWidth(136);
    selected_ = label("SELECTED", kStatus, 46, game::kGold);

    addHand({330, 905});
    data.car.selected > 0 ? hand->hide() : pointAt(kStand);
    showPage();
}

bool Garage::isDriven(int page) const {
    return data.car.selected > 0 && data.garage[page] == data.car.driven();
}

void Garage::showPage() {
    const int page = carousel->page();
    describe(data.garage[page], game.catalogue.level(data.garage[page]));
    counter_->text(fmt::format("{} / {}", page, data.garage.size()));
    selected_->visible = isDriven(page);
    for (int each = 1; each <= data.garage.size(); ++each) carousel->item(each).alpha = isDriven(each) ? 0.5 : 1;
}

void Garage::carTapped() {
    const core::CarRef car = data.garage[carousel->page()];
    playSound("button");
    // Must come before the selection is stored, since it tells a first choice by the 0. The hand
    // then points to the way out.
    if (data.car.selected == 0) pointAt(kBackButton);
    data.car.selected = car.car;
    data.car.version[car.car] = car.version;
    sendEvent("Selected", game.catalogue.label(car));
    game.SaveGameData();
    showPage();
}

}  // namespace screens
