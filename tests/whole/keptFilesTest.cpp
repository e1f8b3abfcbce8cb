/*
 * Damages, replaces or removes the files in the player's folder, mostly between two runs of one
 * game, and checks what the next start or the next use makes of them. A file that reads badly is
 * set aside under a numbered .bad name and begun anew, while something that cannot be read at all,
 * such as a pipe or a folder, stays where it is. The last test repeats this with random harm to
 * each kind of file, and finds the newest .bad number before and after to tell what happened.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "online/moduleDataStatistic.hpp"
#include "online/moduleHiScore.hpp"
#include "support/mutate.hpp"
#include "support/testGame.hpp"
#include "whole/fixtures.hpp"
#include "whole/leaderboards.hpp"

// What the player keeps in the documents folder, as the whole game meets it at start-up and while it runs.
namespace whole {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Two GiB, or 2,147,483,648 bytes. The ULL suffix matters, because that value does not fit in a
// 32-bit int. Resizing an empty file to it writes no data, so the file takes almost no room where
// the file system supports holes.
constexpr std::uintmax_t kSparseSize = 2ULL << 30;

// Opening a pipe to read normally blocks until something opens it to write, so code that opened it
// like a plain file would hang. mkfifo fails if the name is taken, so callers clear it first. The
// assertion leaves only this function, not the test that called it.
void makePipe(const fs::path& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

// The harms run one after another on the same game, so each starts from the database that the case
// before had rebuilt. Times are written as minutes, seconds and sixtieths: 7425 ticks are 2 * 3600
// + 3 * 60 + 45, hence 02.03.45. Each case has its own time, so an entry left from an earlier case
// cannot pass for the new one.
TEST(ScoreDatabase, DamagedTornOrMissingIsBegunAnewAndTheNextWinIsListedAgain) {
    support::TestGame game({.scene = "hostBlank", .save = kVeteran});
    ASSERT_TRUE(winIsListed(game, 7425, "02.03.45"));
    const fs::path database = game.documents / "service.db";
    const struct {
        const char* name;
        std::function<void()> harm;
        core::Ticks ticks;
        const char* listed;
        bool setAside;
    } cases[] = {
        {"damaged", [&] { game.documents.write("service.db", std::string(8192, '\x5a')); }, 7500, "02.05.00", true},
        {"torn", [&] { fs::resize_file(database, fs::file_size(database) / 2); }, 7600, "02.06.40", true},
        {"missing", [&] { fs::remove(database); }, 7700, "02.08.20", false},
    };
    // Counts across the cases, as the numbers of the kept files do: damaged gives .bad.1 and torn
    // gives .bad.2. A missing database leaves nothing to keep, so it adds no number and no alert.
    int setAside = 0;
    for (const auto& [name, harm, ticks, listed, isDamaged] : cases) {
        SCOPED_TRACE(name);
        const std::string userBefore = game.game().data.scoreUserID;
        ASSERT_FALSE(userBefore.empty());
        game.restart([&](host::Desktop&) { harm(); });
        const auto told = alertsOf(game);
        if (isDamaged) {
            ++setAside;
            EXPECT_THAT(told, ElementsAre(HasSubstr("kept as service.db.bad." + std::to_string(setAside))));
            EXPECT_TRUE(game.documents.has("service.db.bad." + std::to_string(setAside)));
        } else {
            EXPECT_THAT(told, testing::IsEmpty());
        }
        EXPECT_TRUE(winIsListed(game, ticks, listed)) << "the player is registered again";
        EXPECT_TRUE(alertsOf(game).empty()) << "told once";
    }

    // A sound database keeps its players.
    const std::string user = game.game().data.scoreUserID;
    // Without harm in between, the user must stay the same; a new one here would mean that a good
    // database had been begun anew as well.
    game.restart();
    EXPECT_EQ(game.game().data.scoreUserID, user);
    EXPECT_TRUE(winIsListed(game, 7000, "01.56.40"));
}

// A folder and then a pipe take the place of the database. Neither may be set aside or replaced,
// and the player's user must survive in the save, since the real database could still come back.
TEST(ScoreDatabase, OneThatCannotBeReadIsLeftAloneAndOnlyTheLeaderboardsStop) {
    support::TestGame game({.scene = "hostBlank", .save = kVeteran});
    game.step(2);
    const std::string user = game.game().data.scoreUserID;
    const std::function<void()> harms[] = {
        [&] { game.documents.write("service.db/inside", "kept"); },
        [&] { makePipe(game.documents / "service.db"); },
    };
    for (const auto& harm : harms) {
        game.restart([&](host::Desktop&) {
            // Clears either a file or the folder left by the first harm; mkfifo would otherwise
            // fail because the name exists.
            fs::remove_all(game.documents / "service.db");
            harm();
        });
        EXPECT_THAT(alertsOf(game), ElementsAre(HasSubstr("The leaderboards are off: service.db")));
        EXPECT_EQ(game.game().data.scoreUserID, user) << "its players are still in the file";
        EXPECT_FALSE(game.documents.has("service.db.bad.1"));
        game.step(10);
        EXPECT_EQ(game.scene(), "hostBlank");
    }
    // The pipe is the last harm in the list, so it is the one that must still be there, after the
    // start and ten more frames.
    EXPECT_TRUE(fs::is_fifo(game.documents / "service.db"));
}

TEST(KeptFiles, ASavePipeStopsTheStartAtOnceAndAHugeSaveIsSetAsideUnread) {
    const support::TempFolder documents;
    makePipe(documents / "GameData.json");
    // The driver is built inside the lambda because its constructor is what throws. A start that
    // opened the pipe and waited would hang here instead of failing.
    EXPECT_THAT([&] { drive::Driver({.documents = documents.path(), .scene = "hostBlank"}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot be read (not a regular file)")));
    EXPECT_TRUE(fs::is_fifo(documents / "GameData.json"));
    fs::remove(documents / "GameData.json");

    fs::resize_file(documents.write("GameData.json", ""), kSparseSize);
    drive::Driver game({.documents = documents.path(), .scene = "hostBlank"});
    // The career is a fresh one, with the starting coins, because nothing could be taken from the
    // huge file. Its unchanged size under the .bad name shows that it was kept whole.
    EXPECT_EQ(game.game().data.money, 50'000);
    EXPECT_EQ(fs::file_size(documents / "GameData.json.bad.1"), kSparseSize);
    EXPECT_THAT(game.console(), Contains("GameData.json does not read; it is kept as GameData.json.bad.1"));
}

TEST(KeptFiles, AHugeCircuitIsSetAsideUnreadByTheEditor) {
    support::TestGame game({.scene = "hostBlank", .save = kVeteran});
    fs::resize_file(game.documents.write("Clover Park.json", ""), kSparseSize);
    game.goTo("gameLoadMap");
    game.goTo("gameCreateMap", 1);
    game.step();
    // The two sizes tell the files apart: the one set aside still has its 2 GiB, and the one in
    // its place is under 100 bytes.
    EXPECT_EQ(fs::file_size(game.documents / "Clover Park.json.bad.1"), kSparseSize);
    EXPECT_LT(fs::file_size(game.documents / "Clover Park.json"), 100U) << "a new, empty circuit";
}

TEST(Folder, MovedOrRemovedWhileTheGameRunsIsNotWrittenIntoAndThePlayerIsTold) {
    support::TestGame game({.scene = "hostBlank", .save = kVeteran});
    const fs::path folder = game.documents.path();
    const fs::path moved = folder.string() + ".old";
    core::GameData& data = game.game().data;
    const std::string before = game.documents.read("GameData.json");

    // The new folder has the same path but is not the one that the game started on. A save that
    // went by the path alone would land in it without any error.
    fs::rename(folder, moved);
    fs::create_directory(folder);
    data.money += 1;
    game.game().SaveGameData();
    EXPECT_THAT(alertsOf(game), ElementsAre(HasSubstr("the folder was moved or replaced while the game ran")));
    EXPECT_TRUE(fs::is_empty(folder)) << "a folder that another game may hold";
    // Read through the moved path, since game.documents still names the replacement. The old save
    // must not have changed either.
    std::ifstream left(moved / "GameData.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(left), {}), before);

    // Put back, it is the game's own again, and the career kept in memory reaches it.
    fs::remove(folder);
    // The rename brings back the very folder that the game knew, so saving works again without a
    // restart. The coin added during the refused save is still in memory and is written now.
    fs::rename(moved, folder);
    game.game().SaveGameData();
    EXPECT_EQ(nlohmann::json::parse(game.documents.read("GameData.json"))["money"], data.money);

    fs::remove_all(folder);
    data.money += 1;
    game.game().SaveGameData();
    EXPECT_THAT(alertsOf(game), ElementsAre(HasSubstr("Your progress cannot be kept")));
    EXPECT_FALSE(fs::exists(folder)) << "the removed folder is not made again";
    fs::create_directory(folder);
}

/// One kind of file that the player keeps, and what the game does with it after a start.
struct Kind {
    // The name inside the documents folder, also the stem of its .bad names. The function makes
    // the running game read or write that file, and is called after each start.
    const char* file;
    std::function<void(support::TestGame&)> use;
};

/// Names that the rule never gives, or that come at the end of its numbers.
constexpr std::array<std::string_view, 4> kStrayNumbers{"0", "007", "999999999", "x"};

/// The highest number set aside so far for that file, 0 for none.
int newestSetAside(const support::TempFolder& folder, const std::string& file) {
    // Tries every number up to 999 without stopping at a gap: with .bad.1 and .bad.3 present it
    // gives 3. Stray names do not count, because 7 is looked up as "7" and not "007", and
    // 999999999 is out of range.
    int newest = 0;
    for (int number = 1; number < 1000; ++number) {
        if (folder.has(file + ".bad." + std::to_string(number))) newest = number;
    }
    return newest;
}

TEST(KeptFiles, EachKindMutatedOrReplacedIsReadSetAsideWholeOrLeftAlone) {
    support::TestGame game({.scene = "hostBlank", .save = kVeteran});
    // The save and the database are read at start-up, so their use is empty. The circuit, the
    // score table and the statistics are reached only through a screen or an online module, which
    // must be run by hand.
    const std::array<Kind, 5> kinds{{
        {"GameData.json", [](support::TestGame& /*game*/) {}},
        {"service.db", [](support::TestGame& /*game*/) {}},
        {"Clover Park.json",
         [](support::TestGame& game) {
             game.goTo("gameLoadMap");
             game.goTo("gameCreateMap", 1);
             game.step();
         }},
        {"best.json",
         [](support::TestGame& game) {
             online::hiScore table(game.runtime(), "best", {"Time"});
             table.createList(5);
             table.addValueField(1, 100);
         }},
        {"statistic.json", [](support::TestGame& game) { online::DataStatistic(game.runtime()).addValueField(); }},
    }};
    // Makes every file exist with good content before the first round, which reads the sound text
    // from the disk.
    for (const Kind& kind : kinds) kind.use(game);
    alertsOf(game);

    const int rounds = support::rounds("VELGRIN_MUTATIONS", 10);
    // Each round has its own seed, printed and flushed before anything is harmed, so a crash or a
    // hang still leaves it on the screen. The loop stops at the first failure, which makes the
    // last printed seed the failing one.
    for (auto seed = firstSeed(); seed < firstSeed() + rounds && !testing::Test::HasFailure(); ++seed) {
        fmt::print("VELGRIN_SEED={}\n", seed);
        std::fflush(stdout);
        support::Mutator mutator(seed);
        const Kind& kind = mutator.pick(kinds);
        const std::string file = kind.file;
        const fs::path path = game.documents / file;
        const std::string sound = game.documents.read(file);
        const int before = newestSetAside(game.documents, file);
        std::string content;
        bool odd = false;
        // Two draws in five put something unreadable in place of the file, and one fills it with 1
        // to 64 zero bytes. The other two mutate the sound content, one of them after leaving a
        // stray .bad name to confuse the numbering.
        switch (mutator.below(5)) {
            // Built under a .tmp name because the game is still running on the real one; harm
            // moves it into place between the two runs.
            case 0: makePipe(path.string() + ".tmp"), odd = true; break;
            case 1: fs::create_directory(path.string() + ".tmp"), odd = true; break;
            case 2: content = std::string(1 + mutator.below(64), '\0'); break;
            case 3:
                game.documents.write(file + ".bad." + std::string(mutator.pick(kStrayNumbers)), "stray");
                [[fallthrough]];
            default: content = file == "service.db" ? mutator.bytes(sound) : mutator.jsonOrBytes(sound);
        }
        // Between two runs, so that no game holds the file meanwhile.
        const auto harm = [&](host::Desktop& /*platform*/) {
            fs::remove_all(path);
            if (odd) {
                fs::rename(path.string() + ".tmp", path);
            } else {
                game.documents.write(file, content);
            }
        };
        try {
            game.restart(harm);
            kind.use(game);
        } catch (const std::runtime_error& refusal) {
            // Only a save that cannot be read, or claims a newer game, stops the start.
            EXPECT_EQ(file, "GameData.json");
            EXPECT_THAT(refusal.what(), testing::AnyOf(HasSubstr("cannot be read"), HasSubstr("Old version")));
            // Removing the refused save lets the second restart begin a new career, so that the
            // rest of the round has a running game.
            fs::remove_all(path);
            game.restart();
        }
        alertsOf(game);
        const int after = newestSetAside(game.documents, file);
        if (odd) {
            // A number that did not move is also fine for mutated content, which may still read as
            // valid. Only when something was set aside must it equal, byte for byte, what harm
            // wrote.
            EXPECT_EQ(after, before) << "what cannot be read is never set aside";
        } else if (after != before) {
            EXPECT_TRUE(game.documents.read(file + ".bad." + std::to_string(after)) == content)
                << file << " is kept whole";
        }
        // Put right for the next round, which starts from a sound file.
        if (!fs::is_regular_file(path)) fs::remove_all(path);
        game.restart();
        kind.use(game);
        alertsOf(game);
        game.console();
        game.events();
    }
}

}  // namespace
}  // namespace whole
