/*
 * Plays a career through the screens, from signing up to winning one circuit after another. The
 * test's loop picks the circuit, while `Player` carries the choice out by taps and reads the
 * game's record and catalogue to choose cars. `upgradeFor` and `race` start from the hub,
 * "gameSelectMap", so `signUp`, which ends there, comes first.
 */
#include <gtest/gtest.h>

#include "pilot/pilot.hpp"
#include "screens/gameShopCars.hpp"
#include "support/testGame.hpp"

namespace whole {
namespace {

using core::CarRef;

// Bounds the loop, so a player who stops making progress fails the test instead of racing for
// ever.
constexpr int kMostRaces = 100;
#ifdef __SANITIZE_ADDRESS__
constexpr int kCircuitsToWin = 4;
#else
constexpr int kCircuitsToWin = core::kMaxCircuits;
#endif

/// A new player. It reads the record as one reads the screen, and changes it only by playing.
class Player {
public:
    void signUp() {
        game_.stepUntil([this] { return game_.shows("I agree"); });
        game_.tapText("I agree");
        await("gameNickName");
        game_.text("Ana");
        game_.submit();
        await("gameSelectMap");
    }

    /// Moves up a class as soon as the circuit does and the coins allow. After a loss, any faster car will do.
    bool upgradeFor(int circuit, bool afterLoss) {
        const auto car = fastestAffordable(afterLoss ? core::kMaxLevel : data_.mapLevel[circuit]);
        if (!car) return false;
        // With an empty garage there is no driven car to compare with, so whatever car was found
        // is bought.
        if (data_.garage.size() > 0) {
            const CarRef driven = data_.car.driven();
            // Before a loss only a higher level justifies buying, so a faster car of the same
            // level is passed over. After one, a higher category is enough.
            const bool better =
                afterLoss ? category(*car) > category(driven) : catalogue_.level(*car) > catalogue_.level(driven);
            if (!better) return false;
        }
        fmt::print("before circuit {}: buys {} (level {}) for {} of {} coins\n", circuit, catalogue_.label(*car),
                   catalogue_.level(*car), screens::priceOf(catalogue_, *car), data_.money);
        buy(*car);
        takeNewestCar();
        EXPECT_EQ(data_.car.driven(), *car);
        return true;
    }

    /// From the hub, and back there. True for a win.
    bool race(int circuit) {
        while (data_.mapSelected != circuit) turn(data_.mapSelected < circuit ? kRight : kLeft);
        game_.wait(kSlideTime);
        game_.tapText("PLAY");
        await("gamePlay");
        pilot::Pilot(game_).driveToEnd();
        await("gameFinish");
        const bool won = game_.shows("YOU WIN");
        game_.tap(engine::kCentre);
        await("gameSelectMap");
        return won;
    }

    const core::GameData& data() const { return data_; }

private:
    static constexpr const char* kLeft = "bt_left.png";
    static constexpr const char* kRight = "bt_right.png";
    static constexpr engine::Millis kSlideTime = 2000ms;

    double category(CarRef car) const { return catalogue_.cars[car.car].category[car.version]; }

    // Nothing when no car fits both the level and the coins. On equal categories the car found
    // first stays.
    std::optional<CarRef> fastestAffordable(int topLevel) const {
        std::optional<CarRef> best;
        for (CarRef car; car.car <= core::kCarCount; ++car.car) {
            for (car.version = 1; car.version <= core::kVersionCount; ++car.version) {
                if (catalogue_.level(car) > topLevel || screens::priceOf(catalogue_, car) > data_.money) continue;
                if (!best || category(car) > category(*best)) best = car;
            }
        }
        return best;
    }

    // Starts and ends on the hub. Turning to the left end first makes the page count hold wherever
    // the shop opens: car 3 then takes two turns.
    void buy(CarRef car) {
        game_.tapText("SHOP");
        turnToEnd(kLeft);
        for (int page = 1; page < car.car; ++page) turn(kRight);
        game_.wait(kSlideTime);
        game_.tapText(std::to_string(car.version));
        game_.tapText("BUY");
        game_.tapImage("btBack.png");
    }

    // The newest car is looked for at the garage's right end.
    void takeNewestCar() {
        game_.tapText("GARAGE");
        turnToEnd(kRight);
        game_.wait(kSlideTime);
        game_.tap(engine::kCentre);
        game_.tapImage("btBack.png");
    }

    void turn(const char* arrow) {
        game_.tapImage(arrow);
        game_.step();
    }

    // The end is reached once the arrow is no longer on the screen.
    void turnToEnd(const char* arrow) {
        game_.finishEffect();
        while (game_.findImage(arrow)) turn(arrow);
    }

    // Throws instead of returning a failure, so no later tap lands on the wrong scene.
    void await(std::string_view scene) {
        if (game_.stepUntil([&] { return game_.scene() == scene; })) return;
        throw drive::Refusal(fmt::format("stuck in \"{}\" on the way to \"{}\"", game_.scene(), scene));
    }

    // Declared before the two references below, which are bound through it in this order.
    support::TestGame game_;
    const core::GameData& data_ = game_.game().data;
    const core::Catalogue& catalogue_ = game_.game().catalogue;
};

TEST(Career, ANewPlayerWinsEveryCircuitWithWhatTheRacesPay) {
    Player player;
    player.signUp();

    int races = 0;
    int losses = 0;
    int next = 1;
    bool lost = false;
    for (; next <= kCircuitsToWin && races < kMostRaces; ++races) {
        const bool upgraded = player.upgradeFor(next, lost);
        // The same car would lose the same way again: earn coins on the circuit before.
        const int circuit = lost && !upgraded ? std::max(1, next - 1) : next;
        const bool won = player.race(circuit);
        if (!won) fmt::print("loses on circuit {}\n", circuit);
        losses += won ? 0 : 1;
        // A race on an earlier circuit changes neither `next` nor `lost`. After a loss on circuit
        // 5 without an upgrade, circuit 4 is raced, and the next round again looks for a faster
        // car for 5. On circuit 1 there is none before, so the repeat counts as a real attempt.
        if (circuit != next) continue;
        lost = !won;
        next += won ? 1 : 0;
    }

    fmt::print("{} circuits won in {} races, with {} losses and {} purchases; {} coins are left\n", next - 1, races,
               losses, player.data().garage.size(), player.data().money);
    EXPECT_GT(next, kCircuitsToWin);
}

}  // namespace
}  // namespace whole
