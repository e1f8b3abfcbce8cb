/*
 * Shows how a race ended and settles what a win earns. The purse is drawn with the old sum before
 * recordWin adds the bonus to data.money, so the player sees the money grow only when the coins
 * land. A tap or the end of the stay calls leave, which sends the coins flying; land then shows
 * the new sum and goes on to exit. A loss has no payments_, so leave goes straight to exit.
 */
#include "screens/gameFinish.hpp"

#include "core/functions/numbers.hpp"
#include "core/functions/texts.hpp"
#include "screens/music.hpp"

namespace screens {
namespace {

constexpr int kCoinsPerNearMiss = 50;
constexpr int kCoinsPerOvertake = 120;
constexpr int kCoinsPerFuelPoint = 20;
constexpr int kCoinsPerHeart = 700;
constexpr int kHeartCoinsStep = 500;

/// A new player finishes this many races before the first interstitial is asked for.
constexpr int kRacesWithoutAds = 6;
constexpr engine::Millis kStayTime = 20'000ms;
constexpr engine::Millis kFlightTime = 500ms;

constexpr engine::Vec2 kEmblem{320, 290};
constexpr double kTimeSize = 44;
// The trophy stands above a won race's time; a lost one has only its time and its panel, in the middle.
constexpr engine::Vec2 kWinTime{320, 432};
constexpr engine::Box kWinPanel{24, 536, 616, 884};
constexpr engine::Vec2 kLossTime{320, 392};
constexpr engine::Box kLossPanel{24, 448, 616, 608};
constexpr engine::Size kBand{380, 68};
constexpr engine::Vec2 kFirstBand{344, 590};
constexpr engine::Vec2 kBandStep{-16, 80};
constexpr engine::Gradient kBandFill{engine::Color::hex(0x7C8A1E), game::kDeepBlue, engine::Direction::right};

}  // namespace

Bonus bonusFor(const core::GameData& data) {
    // Integer division cuts the heart coins down to whole steps of 500: 3 hearts are worth 2100,
    // 2100 / 500 is 4, and 4 * 500 pays 2000.
    return {{
        {"data/graphic/gui/fina.png", data.car.nearby * kCoinsPerNearMiss},
        {"data/graphic/gui/ultrapassagem.png", data.car.passed * kCoinsPerOvertake},
        {"data/graphic/road/fuel.png", core::nearest(data.car.fuel * kCoinsPerFuelPoint)},
        {"data/graphic/gui/heart.png", data.collet.heart * kCoinsPerHeart / kHeartCoinsStep * kHeartCoinsStep},
    }};
}

void Finish::create() {
    const bool won = data.finish.win;
    background();
    if (won) sunburst(kEmblem, 1.15);
    ribbon(won ? "YOU WIN" : "YOU LOSE");
    purse_ = view().add<Purse>(game.fonts.path, data.money);
    label("You Time " + core::raceTimeText(data.score), won ? kWinTime : kLossTime, kTimeSize);
    panel(won ? kWinPanel : kLossPanel);

    if (won) {
        const Bonus bonus = bonusFor(data);
        showWin(bonus);
        recordWin(bonus);
    } else {
        showLoss();
    }

    continueOnTap([this] { leave(); }, kStayTime);
    // The bonus and the opened circuit are already in data here, so they are kept even if the game
    // is closed before the coins have flown.
    game.SaveGameData();
}

void Finish::showWin(const Bonus& bonus) {
    playMusic(music::kWin);
    picture("trophy", kEmblem);
    label("BÔNUS", {320, 504}, 40, game::kGold);
    for (int index = 0; index < std::ssize(bonus); ++index) addRow(index, bonus[index]);
}

void Finish::showLoss() {
    label("NO BÔNUS", kLossPanel.centre(), 52);
}

void Finish::addRow(int index, const BonusRow& row) {
    // Each row stands 16 further left and 80 lower than the one above: row 0 is at (344, 590) and
    // row 3 at (296, 830).
    const engine::Vec2 middle = kFirstBand + kBandStep * index;
    auto band = view().addRoundedRect(kBand, kBand.height / 2, {.x = middle.x, .y = middle.y});
    band->gradient = kBandFill;
    band->stroke = {1.5, engine::kWhite.withAlpha(0.45)};
    view().addImage(row.icon, {.x = middle.x - 136, .y = middle.y});

    auto amount = label(core::StringFormatNumber(row.coins), middle + engine::Vec2{104, 2}, 36);
    amount->fitWidth(132);
    // Kept so that leave can move the coin and its amount, and land can hide them.
    payments_.push_back({picture("coin", middle + engine::Vec2{8, 0}), amount});
}

void Finish::recordWin(const Bonus& bonus) {
    for (const BonusRow& row : bonus) data.money += row.coins;

    const int circuit = data.circuit();
    data.carScore[circuit] = data.car.selected;
    // A record from the bound up is a new save's placeholder, which nobody drove.
    const core::Ticks record = data.hiScore[circuit];
    // Sends the circuit's record when there is a real one, and otherwise the time of this race.
    const core::Ticks best = record < core::kRecordBound ? record : data.score;
    game.leaderboard.SaveScore(game.circuit().scoreID, best, data.car.driven());

    // Circuits count from 1, so the number that equals the size is the last one, and there is no
    // next circuit to select or unlock.
    if (circuit == game.catalogue.circuits.size()) return;
    data.mapSelected = circuit + 1;
    data.lock[data.mapSelected] = false;
}

// Asked again in mid-flight, it starts the moves anew; the first coin to land still ends the screen.
void Finish::leave() {
    if (payments_.empty()) return exit();
    const engine::Vec2 purse = purse_->coinPlace();
    const engine::Vec2 sum = purse_->sumPlace();
    for (const auto& [coin, amount] : payments_) {
        coin->animate({.x = purse.x, .y = purse.y, .time = kFlightTime}, [this] { land(); });
        amount->animate({.x = sum.x, .y = sum.y, .scale = 0.3, .time = kFlightTime});
    }
}

void Finish::land() {
    purse_->show(data.money);
    for (const auto& [coin, amount] : payments_) coin->visible = amount->visible = false;
    playSound("coin");
    exit();
}

void Finish::exit() {
    // Won and lost races both count. The first six exits raise the count from 0 to 6, where it
    // stays, and each exit from the seventh on asks for the interstitial.
    if (data.countWinInterstitial >= kRacesWithoutAds) {
        game.bannerManager.Show(online::AdKind::interstitial);
    } else {
        ++data.countWinInterstitial;
    }
    // Follows the count, so that the new value is saved too.
    game.SaveGameData();
    clickTo("gameSelectMap");
}

}  // namespace screens
