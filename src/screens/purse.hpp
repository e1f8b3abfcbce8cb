#pragma once

#include "core/textShadow.hpp"

namespace screens {

/// A sum of coins on a plate of its own, centred on its position.
class Purse : public engine::Group {
public:
    /// Where a screen shows the player's money: under the ribbon, on the right.
    static constexpr engine::Vec2 kPlace{500, 142};

    Purse(engine::Runtime& runtime, const std::string& font, int coins, engine::Vec2 at = kPlace,
          engine::Size size = {232, 56});

    void show(int coins);
    /// A word in place of the sum.
    void show(std::string_view word) { sum_->text(word); }

    engine::Vec2 coinPlace() const { return position() + coin_->position(); }
    engine::Vec2 sumPlace() const { return position() + sum_->position(); }

private:
    engine::Handle<engine::Image> coin_;
    engine::Handle<core::TextShadow> sum_;
};

}  // namespace screens
