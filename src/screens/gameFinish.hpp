#pragma once

#include <array>
#include <vector>

#include "game/menuScreen.hpp"
#include "screens/purse.hpp"

namespace screens {

struct BonusRow {
    const char* icon;
    int coins;
};

using Bonus = std::array<BonusRow, 4>;

/// What the last race earns if it was won: near misses, overtakes, fuel left and hearts.
Bonus bonusFor(const core::GameData& data);

/// The result of a race. A win pays the bonus, sends the time and opens the next circuit.
class Finish : public game::MenuScreen {
public:
    explicit Finish(game::Game& owner) : MenuScreen(owner) {}

private:
    struct Payment {
        engine::Handle<engine::Image> coin;
        engine::Handle<core::TextShadow> amount;
    };

    void create() override;

    void showWin(const Bonus& bonus);
    void showLoss();
    void addRow(int index, const BonusRow& row);
    void recordWin(const Bonus& bonus);

    void leave();
    void land();
    void exit();

    engine::Handle<Purse> purse_;
    std::vector<Payment> payments_;
};

}  // namespace screens
