/*
 * Sells one car at a time through the showroom's carousel. A page and the version stored for it in
 * data.shop.version make up the car on show, and from that car showPage() works out the price, the
 * look of BUY and the hand's next target. A change of version or a purchase ends in showPage(), so
 * the screen follows data. attemptPurchase() takes coins after refusal() has found no reason
 * against it.
 */
#include "screens/gameShopCars.hpp"

#include "screens/music.hpp"

namespace screens {
namespace {

constexpr int kBasePrice = 31'000;
constexpr int kPricePerLevelSquared = 9000;
constexpr int kPricePerVersion = 7000;

constexpr double kVersionRow = 606;
constexpr double kVersionStep = 100;
constexpr double kBuyRow = 706;
// The fingertip rests off a button's middle, so that the caption can still be read.
constexpr engine::Vec2 kBesideDigit{14, 18};
constexpr engine::Vec2 kBesideCaption{60, 12};

}  // namespace

// Level 1 in version 1 costs 31,000 + 9,000 = 40,000. Level 3 in version 2 costs 31,000 + 81,000 +
// 7,000 = 119,000. Version 1 has no surcharge, hence the 1 taken off.
int priceOf(const core::Catalogue& catalogue, core::CarRef car) {
    const int level = catalogue.level(car);
    return kBasePrice + kPricePerLevelSquared * level * level + kPricePerVersion * (car.version - 1);
}

void Shop::create() {
    playMusic(music::kShop);

    core::Numbered<core::CarRef> cars;
    for (int page = 1; page <= core::kCarCount; ++page) cars.append(onPage(page));
    buildShowroom("SHOP", cars, 398);
    money_ = view().add<Purse>(game.fonts.path, data.money);

    for (int version = 1; version <= core::kVersionCount; ++version) {
        // Centres the row. Dividing by 2.0 keeps the half that an even count needs: four versions
        // would stand at -150, -50, 50 and 150 from the middle.
        const double x = engine::kCentre.x + (version - (core::kVersionCount + 1) / 2.0) * kVersionStep;
        auto square = button("bt_square", "", {x, kVersionRow}, [this, version] { chooseVersion(version); });
        square->addText(std::to_string(version), {game.fonts.path, 42, game::kNavy}, {.y = -2});
        versions_.append(square);
    }
    price_ = view().add<Purse>(game.fonts.path, 0, engine::Vec2{166, kBuyRow}, engine::Size{284, 84});
    buy_ = button("bt_blue", "BUY", {472, kBuyRow + 2}, [this] { attemptPurchase(); }, {.size = {{292, 94}}});

    addHand({510, 905});
    // Tested on entry, so after a first purchase made here the hand stays and points to the way
    // back.
    if (data.garage.size() > 0) hand->hide();
    showPage();
}

void Shop::showPage() {
    const core::CarRef car = onShow();
    const int price = priceOf(game.catalogue, car);
    const bool owned = data.garage.owns(car);
    const bool beyondReach = shownLevel(car.car) > data.maxMapLevel;

    describe(car, shownLevel(car.car));
    money_->show(data.money);
    owned ? price_->show("Bought") : price_->show(price);
    // The fading is a look alone: a tap still reaches attemptPurchase(), which tells the player
    // the reason.
    buy_->alpha = owned || beyondReach || data.money < price ? 0.5 : 1;
    // The other pages are set back to 1, so that a car faded earlier does not stay so.
    for (int page = 1; page <= core::kCarCount; ++page) {
        carousel->item(page).alpha = page == car.car && beyondReach && !owned ? 0.2 : 1;
    }
    for (int version = 1; version <= core::kVersionCount; ++version) {
        versions_[version]->face->color = engine::Color::grey(version == car.version ? 1 : 0.5);
    }

    const engine::Vec2 target = nextToTouch();
    // An empty pointedAt_ differs from any position, so the first call always points. Later calls
    // send the hand again when the target has changed, not on each redraw.
    if (pointedAt_ != target) pointAt(target);
    pointedAt_ = target;
}

void Shop::chooseVersion(int version) {
    playSound("swap");
    data.shop.version[carousel->page()] = version;
    carousel->setPicture(carousel->page(), game.catalogue.picture(onShow()));
    showPage();
}

void Shop::attemptPurchase() {
    if (!carousel->atRest()) return;
    const core::CarRef car = onShow();
    if (const auto reason = refusal(car)) {
        playSound("buzz");
        runtime().alerts.show({.message = *reason});
    } else {
        playSound("buy");
        data.money -= priceOf(game.catalogue, car);
        data.garage.add(car);
        sendEvent("Buy", game.catalogue.label(car));
        showPage();
    }
    game.SaveGameData();
}

// The first reason found is the one shown, so a car already owned is reported as such even when
// the coins would not cover it.
std::optional<std::string> Shop::refusal(core::CarRef car) const {
    if (const int level = game.catalogue.level(car); level > data.maxMapLevel) {
        return fmt::format("you need to clear the level track {}\n your current level is {}", level, data.maxMapLevel);
    }
    if (data.garage.owns(car)) return "car has already been purchased.";
    if (data.money < priceOf(game.catalogue, car)) return "insufficient coins.";
    return std::nullopt;
}

// The tutorial leads to the suggested car, then to its version, to BUY, and out again.
engine::Vec2 Shop::nextToTouch() const {
    const core::CarRef shown = onShow();
    const core::CarRef suggested = data.garage.init;
    if (data.garage.size() > 0) return kBackButton;
    if (shown.car != suggested.car) return carousel->arrowPlace(carousel->arrowTowards(suggested.car));
    if (shown.version != suggested.version) return versions_[suggested.version]->position() + kBesideDigit;
    return buy_->position() + kBesideCaption;
}

}  // namespace screens
