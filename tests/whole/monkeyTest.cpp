#include <map>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "support/testGame.hpp"
#include "whole/fixtures.hpp"
#include "whole/monkey.hpp"

namespace whole {
namespace {

using Counts = std::map<std::string, std::size_t>;

constexpr std::size_t kLongestStay = 200;  // Events spent in and around one scene.
constexpr std::size_t kUsualOuting = 15;   // Events before the monkey is put back in the scene that it left.

std::size_t objectsIn(const engine::Object& object) {
    std::size_t count = 1;
    if (object.kind() != engine::Kind::group) return count;
    for (const auto& child : static_cast<const engine::Group&>(object).children()) count += objectsIn(*child);
    return count;
}

/// What is left on an empty stage, once all that was under way has had time to end.
Counts levelsAtRest(drive::Driver& game) {
    engine::Runtime& runtime = game.runtime();
    runtime.input.releaseAll();
    while (game.alert()) game.answer(1);
    game.online(true);
    // The first splash adds the letterbox bars for good.
    game.goTo("gameSplash");
    game.goTo("hostBlank");
    // Not the driver's step, which stands still once the app has asked to exit.
    for (auto left = engine::framesFor(10'000ms); left > 0; --left) runtime.step();

    const engine::Input& input = runtime.input;
    return {{"objects", objectsIn(runtime.stage()) + objectsIn(runtime.overlay())},
            {"timers", runtime.timers.size()},
            {"transitions", runtime.transitions.size()},
            {"frame listeners", runtime.frames.size() + runtime.animations.size()},
            {"touch listeners", input.touches.size() + input.wheel.size()},
            {"key listeners", input.keys.size() + input.alertKeys.size()}};
}

/// One game, in which the monkey is set down in every scene in turn and wanders off from there.
class Tour {
public:
    Tour(std::uint64_t seed, Counts& eventsIn)
        : random_(seed),
          game_({.profile = host::kProfiles[seed % std::size(host::kProfiles)],
                 .seed = seed,
                 .save = seed % 3 == 0 ? std::nullopt : std::optional(kVeteran),
                 .notification = seed % 5 == 0}),
          monkey_(game_, ~seed),
          eventsIn_(eventsIn) {}

    /// Says how many events it took.
    int run() {
        before_ = levelsAtRest(game_);
        int events = 0;
        for (auto left = game_.runtime().scenes.names(); !left.empty() && !testing::Test::HasFailure();) {
            const auto next = left.begin() + random_.below(left.size());
            events += stayAround(*next);
            // After each scene, because some screens cancel every timer or transition, and would hide a leak.
            EXPECT_EQ(levelsAtRest(game_), before_) << "after " << *next;
            left.erase(next);
        }
        return events;
    }

private:
    int stayAround(const std::string& scene) {
        eventsIn_.try_emplace(scene);
        game_.goTo(scene, someCircuit());
        const int events = 1 + random_.below(kLongestStay);
        for (int event = 0; event < events; ++event) {
            sendEvent();
            // Or a screen that nearly any tap leaves would hardly be tried.
            if (game_.scene() != scene && random_.below(kUsualOuting) == 0) game_.goTo(scene);
        }
        game_.console();
        EXPECT_THAT(game_.events("missing"), testing::IsEmpty());
        return events;
    }

    std::optional<int> someCircuit() {
        if (random_.below(2) == 0) return std::nullopt;
        return 1 + random_.below(core::kMaxCircuits);
    }

    void sendEvent() {
        ++eventsIn_[game_.scene()];
        monkey_.act();
        ASSERT_NE(game_.scene(), "") << "the player is left with no screen";
        if (!game_.exited()) return;
        EXPECT_EQ(levelsAtRest(game_), before_);
        game_.restart();
    }

    support::Mutator random_;
    support::TestGame game_;
    Monkey monkey_;
    Counts& eventsIn_;
    Counts before_;
};

TEST(Monkey, BreaksNothingAndLeavesNothingBehindInAnyScene) {
    const int wanted = support::rounds("VELGRIN_MONKEY_EVENTS", 10'000);
    Counts eventsIn;
    int events = 0;
    for (std::size_t tours = 0; events < wanted || tours < std::size(host::kProfiles); ++tours) {
        const std::uint64_t seed = firstSeed() + tours;
        // Said beforehand, because a crash or a hang says nothing afterwards.
        fmt::print("VELGRIN_SEED={} ({} events so far)\n", seed, events);
        std::fflush(stdout);
        events += Tour(seed, eventsIn).run();
        ASSERT_FALSE(HasFailure()) << "VELGRIN_SEED=" << seed;
    }
    fmt::print("{} events: {}\n", events, eventsIn);

    // It hands over to the title as it is entered, so no event can find it.
    eventsIn.erase("gameShowNotification");
    EXPECT_THAT(eventsIn, testing::Each(testing::Pair(testing::_, testing::Gt(0))));
}

}  // namespace
}  // namespace whole
