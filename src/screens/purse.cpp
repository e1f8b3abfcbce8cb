/*
 * Draws a coin and a sum on a plate. The constructor does the whole layout, and `show` afterwards
 * changes the text alone.
 */
#include "screens/purse.hpp"

#include "core/functions/texts.hpp"
#include "game/menuScreen.hpp"

namespace screens {

Purse::Purse(engine::Runtime& runtime, const std::string& font, int coins, engine::Vec2 at, engine::Size size)
    : Group(runtime) {
    moveTo(at);
    const engine::Box plate = engine::Box::centred(size);
    game::addPanel(*this, plate);
    // On the default plate of 232 by 56 the coin stands at -116 + 28 + 2 = -86, and the sum's room
    // ends at 116 - 16 = 100.
    coin_ = addImage(game::guiPicture("coin"), {.x = plate.left + size.height / 2 + 2});

    const double left = coin_->x + coin_->width() / 2 + 8;
    const double right = plate.right - 16;
    sum_ = core::newText(*this, "", engine::Vec2{}, font, std::round(12 + size.height / 3));
    sum_->moveTo({(left + right) / 2, 2});
    sum_->setFillColor(game::kGold);
    sum_->fitWidth(right - left);
    show(coins);
}

void Purse::show(int coins) {
    show(core::StringFormatNumber(coins));
}

}  // namespace screens
