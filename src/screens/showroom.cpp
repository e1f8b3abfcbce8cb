/*
 * Builds the page that the shop and the garage share and keeps it in step with the carousel.
 * `buildShowroom` has to come before `describe`, which fills the labels and bars made there. After
 * that a turn of the carousel calls the derived screen's `showPage`, and a tap on a car its
 * `carTapped`.
 */
#include "screens/showroom.hpp"

#include "engine/utf8.hpp"

namespace screens {

void Showroom::buildShowroom(std::string_view title, const core::Numbered<core::CarRef>& cars, double standY) {
    background();
    ribbon(title);
    backTo("gameSelectMap");

    panel({24, 114, 156, 170});
    level_ = label("", {90, 144}, 31);
    name_ = label("", {320, standY - 192}, 50);
    name_->fitWidth(560);

    core::Numbered<std::string> pictures;
    for (const core::CarRef car : cars) pictures.append(game.catalogue.picture(car));
    carousel = view().add<game::Carousel>(
        pictures, storedOffset_, game::Carousel::Style{.itemScale = 2, .stand = game::guiPicture("turntable")});
    carousel->y = standY;
    // `buildShowroom` does not call `showPage` itself; from here only a turn does.
    listen(carousel->turned, [this] {
        playSound("swap");
        showPage();
    });
    listen(carousel->itemTapped, [this](int /*page*/) { carTapped(); });

    panel({24, 768, 616, 936});
    stats_ = view().add<StatBars>(game.fonts.path,
                                  StatBars::Layout{.full = 290, .labelWidth = 170, .rowStep = 48, .textSize = 32});
    stats_->moveTo({84, 852});
}

void Showroom::describe(core::CarRef car, int level) {
    // `car.car` picks the model, and `car.version` the figures within it.
    const core::CarModel& model = game.catalogue.cars[car.car];
    name_->text(engine::utf8::upper(model.name));
    level_->text(fmt::format("LV {}", level));
    stats_->show(model, car.version);
}

void Showroom::addHand(engine::Vec2 at) {
    hand = view().add<core::Instruction>(at);
}

void Showroom::leaving() {
    // Stored before the save, so that an offset kept in the saved data goes with it. Without a
    // carousel the old offset stands.
    if (carousel) storedOffset_ = carousel->slide().destiny();
    game.SaveGameData();
}

}  // namespace screens
