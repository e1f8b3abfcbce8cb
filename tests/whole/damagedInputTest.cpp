/*
 * Damages saves, tracks and leaderboard replies at random, then uses them in a running game.
 * `forEachSeed` hands each round a mutator of its own, from which the round draws both the damage
 * and the events that follow. One game serves all rounds of a test, so `pokeAt` and `raceAWhile`
 * let go of the controls before they return.
 */
#include <gmock/gmock.h>

#include "core/trackFile.hpp"
#include "pilot/pilot.hpp"
#include "support/testGame.hpp"
#include "whole/fixtures.hpp"
#include "whole/monkey.hpp"

// What a reader lets through must also be fit for the screens and the races that use it.
namespace whole {
namespace {

using Json = nlohmann::json;

/// Each round has a seed of its own, and names it beforehand, because a crash says nothing afterwards.
void forEachSeed(int byDefault, const std::function<void(support::Mutator&)>& round) {
    const int rounds = support::rounds("VELGRIN_MUTATIONS", byDefault);
    // Stops after the first round with a failure, so the last seed printed is the one to repeat.
    for (auto seed = firstSeed(); seed < firstSeed() + rounds && !testing::Test::HasFailure(); ++seed) {
        fmt::print("VELGRIN_SEED={}\n", seed);
        // Without the flush, a crash could lose the seed still waiting in the buffer.
        std::fflush(stdout);
        support::Mutator mutator(seed);
        round(mutator);
    }
}

// Visits the scene, acts six times at random, then clears up: touches are released, alerts
// answered, and a game that has exited is started again for the next scene.
void pokeAt(drive::Driver& game, std::string_view scene, support::Mutator& random) {
    constexpr int kEvents = 6;
    game.goTo(scene);
    // Seeded from the round's mutator, so the round's seed settles these events too.
    Monkey monkey(game, random.below(1'000'000));
    for (int event = 0; event < kEvents; ++event) monkey.act();
    game.runtime().input.releaseAll();
    while (game.alert()) game.answer(1);
    if (game.exited()) game.restart();
}

/// Through the countdown and some way down the road.
void raceAWhile(drive::Driver& game, std::string_view scene) {
    // The drive is measured in frames, nine seconds' worth, and does not depend on reaching a
    // finish.
    game.goTo(scene);
    pilot::Pilot pilot(game);
    pilot.drive(engine::framesFor(9000ms));
    pilot.letGo();
}

/// A sound save with its long lists cut short, which would otherwise soak up most of the mutations.
std::string shortSave(drive::Driver& game) {
    constexpr std::size_t kEntriesKept = 3;
    Json save = Json::parse(game.record());
    for (const char* table : {"name", "acel", "brake", "category"}) save["car"].erase(table);
    // Only lists directly in the save, its car and its shop are cut: one of 30 entries keeps its
    // first 3. Deeper lists keep their length.
    for (Json* object : {&save, &save["car"], &save["shop"]}) {
        for (Json& value : *object) {
            if (value.is_array() && value.size() > kEntriesKept) value.erase(value.begin() + kEntriesKept, value.end());
        }
    }
    return save.dump();
}

TEST(DamagedSave, IsPlayedThroughTheScreensAndARace) {
    support::TestGame game({.scene = "hostBlank", .save = kVeteran});
    const std::string sound = shortSave(game);

    forEachSeed(8, [&](support::Mutator& mutator) {
        // Fields are read one by one, so one file can try many.
        std::string save = sound;
        for (int field = 0; field < 20; ++field) save = mutator.json(save);
        // One round in eight also damages raw bytes, which can spoil the file as a whole and not
        // just single fields.
        if (mutator.below(8) == 0) save = mutator.bytes(save);
        try {
            game.restart([&](host::Desktop& /*platform*/) { game.documents.write("GameData.json", save); });
        } catch (const std::runtime_error& refusal) {
            // A save that claims to come from a newer game is left alone.
            EXPECT_THAT(refusal.what(), testing::HasSubstr("Old version"));
            // Ends this round only; the next begins with a restart of its own.
            return;
        }
        for (const char* scene :
             {"gameSplash", "gameTitle", "gameSetup", "gameSelectMusic", "gameNickName", "goToRating", "gameShopCars",
              "gameGarageCars", "gameUpLevel", "gameFinish", "gameSelectMap"}) {
            pokeAt(game, scene, mutator);
        }
        raceAWhile(game, "gamePlay");
        EXPECT_EQ(game.scene(), "gamePlay");
        // The finish screen was visited above with whatever the save held; setting the win by hand
        // makes sure that the winner's side is shown as well.
        game.game().data.finish.win = true;
        pokeAt(game, "gameFinish", mutator);
    });
}

/// Short enough to be lapped within the test, down to a single point.
std::string someTrack(support::Mutator& random) {
    constexpr std::array kLengths{1, 2, 3, 10, 50, 300, 1200};
    // Zero stands twice, so a straight road is a likelier pick. The same values serve as speeds,
    // which can thus be zero or negative.
    constexpr std::array kTurns{0.0, 0.0, 0.3, -0.3, 2.0, -90.0, 10'000.0};
    core::TrackFile track{.x = 320, .y = 480};
    // An even bend all along, a hundredth of the value at each point: 2.0 gives 0.02. One point
    // then takes a full value as a sudden kink. The shortest length is 1, so there is always a
    // point to choose.
    track.fator.assign(random.pick(kLengths), random.pick(kTurns) / 100);
    track.fator[random.below(track.fator.size())] = random.pick(kTurns);
    track.speed.assign(track.fator.size(), random.pick(kTurns));
    return track.text();
}

TEST(DamagedTrack, IsRacedOrSendsThePlayerBackAndOpensInTheEditor) {
    // The rounds overwrite a track file, so they work on a copy of the data folder.
    const support::TempFolder resources;
    std::filesystem::copy(host::resourceFolder() / "data", resources / "data",
                          std::filesystem::copy_options::recursive);
    const support::TempFolder documents;
    documents.write("GameData.json", kVeteran);
    drive::Driver game({.documents = documents.path(), .scene = "hostBlank", .resources = resources.path()});
    const core::Circuit circuit = game.game().circuit();

    int raced = 0;
    forEachSeed(16, [&](support::Mutator& mutator) {
        const std::string sound = someTrack(mutator);
        // About a third of the tracks stay undamaged, so that races do take place.
        const std::string track = mutator.below(3) == 0 ? sound : mutator.jsonOrBytes(sound);
        resources.write(circuit.trackFile(), track);
        documents.write(circuit.track + ".json", track);
        for (const char* race : {"gamePlay", "gamePlay__"}) {
            game.goTo(race, 1);
            // Being sent back is a valid outcome, provided the console names the track file. The
            // other kind of race is still tried.
            if (game.scene() == "gameSelectMap") {
                EXPECT_THAT(game.console(), testing::Contains(testing::HasSubstr(circuit.trackFile())));
                continue;
            }
            ++raced;
            raceAWhile(game, race);
        }
        game.goTo("gameLoadMap");
        game.goTo("gameCreateMap", 1);
        for (const char* key : {"l", "space", "enter", "deleteForward", "s"}) game.press(key);
        game.step();
        game.console();
        game.events();
    });
    // Guards against a run in which every track was refused and nothing was raced.
    EXPECT_GT(raced, 0);
}

TEST(DamagedLeaderboardPage, IsShownAndCanBeLeft) {
    Json page = Json::array();
    for (int place = 1; place <= 11; ++place) {
        page.push_back({{"Nick", "Ana é"}, {"score", 7000 + place}, {"idCar", "35|4"}, {"country", "BR"}});
    }
    support::TestGame game({.scene = "hostBlank", .save = kVeteran});
    // No true reply may come after the damaged one.
    game.online(false);

    int filled = 0;
    forEachSeed(40, [&](support::Mutator& mutator) {
        std::string places = page.dump();
        for (int field = 0; field < 4; ++field) places = mutator.json(places);
        if (mutator.below(4) == 0) places = mutator.bytes(places);
        // The places travel as text inside the reply, so damage to them leaves the outer JSON
        // whole. Damaged bytes may not be valid UTF-8, on which `dump` would throw by default;
        // here they are replaced.
        std::string reply = Json{{"scorePage", places}}.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (mutator.below(8) == 0) reply = mutator.jsonOrBytes(reply);

        game.goTo("gameShowScore");
        // Handed straight to the listener, with no request behind it.
        game.game().leaderboard.scoreListener({.status = 200, .body = reply});
        game.wait(5000ms);
        filled += game.shows("Ana é") ? 1 : 0;
        game.drag({320, 900}, {320, 630});
        if (mutator.below(20) == 0) game.platform().graphics().draw(game.runtime());
        game.tapImage("btBack.png");
        EXPECT_EQ(game.scene(), "gameSelectMap");
        game.console();
        game.events();
    });
    // At least one reply must have shown its names, or the rounds would have tested only empty
    // boards.
    EXPECT_GT(filled, 0);
}

}  // namespace
}  // namespace whole
