#pragma once

#include <optional>

#include "screens/purse.hpp"
#include "screens/showroom.hpp"

namespace screens {

/// What a car costs, in coins.
int priceOf(const core::Catalogue& catalogue, core::CarRef car);

/// Every model, one to a page and in one of its versions at a time. Each version is a purchase of its own.
class Shop : public Showroom {
public:
    explicit Shop(game::Game& owner) : Showroom(owner, owner.data.pos.shop) {}

private:
    void create() override;
    void showPage() override;
    void carTapped() override { attemptPurchase(); }

    core::CarRef onPage(int page) const { return {page, data.shop.version[page]}; }
    core::CarRef onShow() const { return onPage(carousel->page()); }
    int shownLevel(int page) const { return game.catalogue.level(data.car.asChosen(page)); }
    void chooseVersion(int version);

    void attemptPurchase();
    /// Why the car cannot be bought, if so.
    std::optional<std::string> refusal(core::CarRef car) const;

    engine::Vec2 nextToTouch() const;

    engine::Handle<Purse> money_;
    engine::Handle<Purse> price_;
    engine::Handle<game::Button> buy_;
    core::Numbered<engine::Handle<game::Button>> versions_;
    std::optional<engine::Vec2> pointedAt_;
};

}  // namespace screens
