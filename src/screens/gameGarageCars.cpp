#include "screens/gameGarageCars.hpp"

#include "core/scenery.hpp"
#include "engine/utf8.hpp"

namespace screens {
namespace {

constexpr engine::Vec2 kStand{320, 420};
constexpr engine::Millis kHandTime = 1000ms;

}  // namespace

void Garage::create() {
    if (data.garage.size() == 0) return leaveTo("gameSelectMap");
    playCircuitMusic();

    background();
    ribbon("GARAGE");
    backTo("gameSelectMap");
    panel({24, 128, 616, 212});
    name_ = label("", {320, 170}, 46);

    core::Numbered<std::string> pictures;
    for (int page = 1; page <= data.garage.size(); ++page) pictures.append(game.catalogue.picture(data.garage[page]));
    view().addImage(game::guiPicture("turntable"))->moveTo(kStand);
    carousel_ = view().add<game::Carousel>(pictures, data.pos.garage, game::Carousel::Style{.itemScale = 2});
    carousel_->y = kStand.y;
    selected_ = label("SELECTED", kStand, 48, game::kGold);

    panel({24, 632, 616, 912});
    level_ = label("", {120, 684}, 40, game::kGold);
    counter_ = label("", {520, 684}, 36);
    stats_ = view().add<StatBars>(game.fonts.path,
                                  StatBars::Layout{.full = 290, .labelWidth = 190, .rowStep = 52, .textSize = 32});
    stats_->moveTo({72, 808});

    hand_ = view().add<core::Instruction>(engine::Vec2{330, 905});
    data.car.selected > 0 ? hand_->hide() : hand_->move(kStand, kHandTime);

    listen(carousel_->turned, [this] {
        playSound("swap");
        showPage();
    });
    listen(carousel_->itemTapped, [this](int page) { choose(data.garage[page]); });
    showPage();
}

void Garage::leaving() {
    if (carousel_) data.pos.garage = carousel_->slide().destiny();
    game.SaveGameData();
}

void Garage::openMusicChoice() {
    playSound("button");
    leaveTo("gameSelectMusic");
}

void Garage::playCircuitMusic() {
    try {
        playMusic(core::Scenery::load(runtime().files, data.circuit()).music);
    } catch (const engine::DataError& error) {
        runtime().console.printLine(error.what());
    }
}

void Garage::showPage() {
    const int page = carousel_->page();
    const core::CarRef car = data.garage[page];
    const core::CarModel& model = game.catalogue.cars[car.car];
    const bool driven = data.car.selected > 0 && car == data.car.driven();

    name_->text(engine::utf8::upper(model.name));
    level_->text(fmt::format("LV {}", game.catalogue.level(car)));
    counter_->text(fmt::format("{} / {}", page, data.garage.size()));
    stats_->show(model, car.version);
    selected_->visible = driven;
    carousel_->item(page).alpha = driven ? 0.5 : 1;
}

void Garage::choose(core::CarRef car) {
    playSound("button");
    if (data.car.selected == 0) hand_->move(kBackButton, kHandTime);
    data.car.selected = car.car;
    data.car.version[car.car] = car.version;
    sendEvent("Selected", game.catalogue.label(car));
    game.SaveGameData();
    showPage();
}

}  // namespace screens
