/*
 * Runs the real program as a separate process, kills it with SIGKILL at random moments and starts
 * it again on the same folder, to check that every answered save is still there. The pad size
 * serves as the changing value: one thread keeps tapping the next size while the test kills the
 * game, and the last size that got an answer is compared with the record of the next start. The
 * same setup shows that a second game on the folder is refused, even while the first is saving.
 */
#include <csignal>
#include <future>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "core/gameData.hpp"
#include "support/testGame.hpp"
#include "whole/driveProcess.hpp"
#include "whole/fixtures.hpp"
#include "whole/leaderboards.hpp"

namespace whole {
namespace {

using Json = nlohmann::json;
using Wall = std::chrono::steady_clock;

/// How a game that could not start ended.
struct Refused {
    // The raw status from waitpid, not an exit code: it is 0 only for a normal exit with code 0,
    // so a crash counts as a failure too.
    int status = 0;
    std::string errors;
};

/// Starts the real program on the folder, and waits for it to end.
Refused startAnother(const support::TempFolder& documents) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of the new program, except for the copy that dup2 puts on
    // its standard error. A stray write end held by a child would keep the reading loop below from
    // ever seeing the end.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const char* words[] = {DRIVE_PROGRAM, "--scene", "gameSetup", "--documents", documents.path().c_str(), nullptr};
    pid_t process = 0;
    const int error = posix_spawn(&process, words[0], &actions, nullptr, const_cast<char**>(words), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    // posix_spawn returns its error instead of setting errno, so the clean-up calls before this
    // check cannot overwrite it.
    if (error != 0) throw std::runtime_error("cannot start " DRIVE_PROGRAM);
    Refused refused;
    std::array<char, 256> chunk{};
    // read gives 0 once the last write end is closed, which is why this process closed its own
    // copy first. Reading to the end before waitpid also matters: a child with more to say than
    // the pipe holds would block, and both would wait forever.
    for (ssize_t got = 0; (got = ::read(ends[0], chunk.data(), chunk.size())) > 0;)
        refused.errors.append(chunk.data(), got);
    ::close(ends[0]);
    ::waitpid(process, &refused.status, 0);
    return refused;
}

/// Every file of the folder, with what it holds.
std::map<std::string, std::string> filesIn(const support::TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        const std::string name = std::filesystem::relative(entry.path(), folder.path());
        // Folders and other special entries are listed with empty content, so one that appears or
        // vanishes still changes the map.
        files[name] = entry.is_regular_file() ? folder.read(name) : "";
    }
    return files;
}

/// What a save cut short or a save that did not read would leave.
std::vector<std::string> leftOver(const support::TempFolder& documents) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(documents.path())) {
        const std::string name = entry.path().filename();
        // The dot at the end leaves out GameData.json itself and catches names such as
        // GameData.json.bad.1.
        if (name.starts_with("GameData.json.")) names.push_back(name);
    }
    return names;
}

/// The real program on the setup screen, where each tap on a pad size is saved at once.
class GameProcess {
public:
    // A killed game cannot clear its temporary folder away, so it gets one that goes with the test's.
    explicit GameProcess(const support::TempFolder& documents)
        : drive_({"env", "TMPDIR=" + documents.path().string(), DRIVE_PROGRAM, "--scene", "gameSetup", "--documents",
                  documents.path().string()}) {}

    // Every game here must die by SIGKILL, including one that a test replaces without calling
    // kill(). A normal exit or another signal means that the program stopped on its own, and fails
    // the test.
    ~GameProcess() {
        const int status = drive_.end();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    }

    void kill() const { drive_.kill(); }
    /// Nothing once the game is gone.
    std::optional<Json> ask(const Json& request) const { return drive_.ask(request); }
    // Throws if the game is gone, as there is no answer to take the record from. Right after a
    // launch it also waits for the start-up to finish.
    Json record() const { return ask({{"do", "record"}}).value().at("record"); }

private:
    DriveProcess drive_;
};

/// For each pad size, the request that lifts a finger on its button.
std::map<int, Json> padSizeTaps(const GameProcess& game) {
    game.ask({{"do", "step"}});
    const Json objects = game.ask({{"do", "tree"}}).value().at("objects");
    std::map<int, Json> taps;
    for (int size = 1; size <= core::kMaxControl; ++size) {
        for (const Json& object : objects) {
            // Objects without a text count as empty and never match. A size with no button gets no
            // entry, and the later taps.at() for it throws.
            if (object.value("text", "") != std::to_string(size)) continue;
            taps[size] = {{"do", "touch"}, {"phase", "ended"}, {"x", object["x"]}, {"y", object["y"]}};
        }
    }
    return taps;
}

// Counts from 1 and wraps round: if kMaxControl were 3, the sizes would go 1, 2, 3, 1. The next
// size always differs from the current one when there are at least two.
int sizeAfter(int size) {
    return size % core::kMaxControl + 1;
}

/// Goes round the pad sizes until the game is gone, and gives the last one that it confirmed.
int resizeUntilKilled(const GameProcess& game, const std::map<int, Json>& taps, int size) {
    while (game.ask(taps.at(sizeAfter(size)))) size = sizeAfter(size);
    // The size moves on only after an answer, so the request that failed was for sizeAfter(size).
    // The callers therefore accept that size as well.
    return size;
}

// Works on its own copy and drops the two values that are meant to change between launches.
// Everything left must stay equal through every kill.
Json careerIn(Json record) {
    record.erase("control");
    record.erase("countRating");  // It counts the launches.
    return record;
}

TEST(KilledGame, LosesNothingThatItConfirmed) {
    constexpr std::chrono::microseconds kLongestLife = 20ms;
    support::Mutator random(firstSeed());
    // Sleeps from nothing up to 99.9% of the given time: 20 ms with a draw of 250 gives 5 ms. The
    // multiplication comes first because durations hold whole numbers, and 250 / 1000 would be 0.
    const auto sleepUpTo = [&](Wall::duration most) { std::this_thread::sleep_for(most * random.below(1000) / 1000); };
    const support::TempFolder documents;
    documents.write("GameData.json", kVeteran);

    const auto launched = Wall::now();
    std::optional<GameProcess> game(documents);
    game->record();
    const auto startUpTime = Wall::now() - launched;
    // The second start is the first to find all that the game adds to a save.
    game->ask({{"do", "step"}});
    // emplace destroys the old process before it starts the new one. The order is needed, because
    // a folder that is still in use refuses a second game.
    Json record = game.emplace(documents).record();
    const Json career = careerIn(record);

    for (int round = 0; round < support::rounds("VELGRIN_KILLS", 4); ++round) {
        const auto taps = padSizeTaps(*game);
        const int first = sizeAfter(record["control"]);
        // Confirmed before the thread starts, so that its starting size is a true answer even if
        // the kill comes before its first request.
        ASSERT_TRUE(game->ask(taps.at(first)));
        auto resizing = std::async(std::launch::async, [&] { return resizeUntilKilled(*game, taps, first); });
        sleepUpTo(kLongestLife);
        game->kill();
        // The kill makes the pending request fail, which ends the loop in the other thread. Its
        // result must be taken before game is replaced, because that thread still uses the old
        // object.
        const int confirmed = resizing.get();

        if (round % 4 == 0) {  // And once more during start-up, which saves too.
            game.emplace(documents);
            sleepUpTo(startUpTime);
        }
        record = game.emplace(documents).record();
        // The one save under way may have landed without its answer.
        ASSERT_THAT(record["control"].get<int>(), testing::AnyOf(confirmed, sizeAfter(confirmed))) << "round " << round;
        // The difference is a JSON patch, empty when both are equal, so a failure prints just the
        // values that changed.
        ASSERT_EQ(Json::diff(career, careerIn(record)), Json::array()) << "round " << round;
        ASSERT_THAT(leftOver(documents), testing::IsEmpty()) << "round " << round;
    }
}

TEST(KilledGame, WhileSettingADamagedDatabaseAsideLeavesThePlayerOnTheBoardsAtTheNextStart) {
    const support::TempFolder documents;
    documents.write("GameData.json", kVeteran);
    const std::vector<std::string> command{"env",
                                           "TMPDIR=" + documents.path().string(),
                                           DRIVE_PROGRAM,
                                           "--scene",
                                           "hostBlank",
                                           "--documents",
                                           documents.path().string()};
    std::optional<drive::Driver> game(app::Options{.documents = documents.path(), .scene = "hostBlank", .seed = 1});
    ASSERT_TRUE(winIsListed(*game, 7425, "02.03.45"));
    // Lets go of the folder, which the separate process needs for itself. The win above has
    // already registered the player in both the save and the database.
    game.reset();
    const auto launched = Wall::now();
    ASSERT_TRUE(DriveProcess(command).ask({{"do", "step"}}));
    const auto startUpTime = Wall::now() - launched;

    support::Mutator random(firstSeed());
    for (int round = 0; round < support::rounds("VELGRIN_KILLS", 4); ++round) {
        documents.write("service.db", std::string(8192, '\x5a'));
        {
            DriveProcess killed(command);
            // Stays within the measured start-up time, so the kill can fall before, during or
            // after the damaged file is set aside.
            std::this_thread::sleep_for(startUpTime * random.below(1000) / 1000);
        }
        game.emplace(app::Options{.documents = documents.path(), .scene = "hostBlank", .seed = 1});
        // The alert may or may not come, depending on how far the killed start got, so it is
        // answered without being checked.
        alertsOf(*game);
        ASSERT_TRUE(winIsListed(*game, 7000, "01.56.40")) << "round " << round;
        game.reset();
    }
}

TEST(SecondGame, IsRefusedAndTheFirstKeepsItsCareer) {
    const support::TempFolder documents;
    documents.write("GameData.json", kVeteran);
    std::optional<GameProcess> game(documents);
    game->ask({{"do", "step"}});
    Json record = game.emplace(documents).record();
    const Json career = careerIn(record);

    // Taken while the first game is idle, so that any difference afterwards comes from the refused
    // one.
    const auto files = filesIn(documents);
    const Refused idle = startAnother(documents);
    EXPECT_NE(idle.status, 0);
    EXPECT_THAT(idle.errors,
                testing::HasSubstr("the game is already running on the folder " + documents.path().string()));
    EXPECT_EQ(filesIn(documents), files) << "the second game changes nothing";

    for (int round = 0; round < support::rounds("VELGRIN_KILLS", 2); ++round) {
        const auto taps = padSizeTaps(*game);
        const int first = sizeAfter(record["control"]);
        ASSERT_TRUE(game->ask(taps.at(first)));
        auto resizing = std::async(std::launch::async, [&] { return resizeUntilKilled(*game, taps, first); });
        // Runs to its end while the other thread keeps the first game saving. That game is killed
        // only afterwards, and what it confirmed must be on the disk at the next start.
        const Refused whileSaving = startAnother(documents);
        game->kill();
        const int confirmed = resizing.get();
        ASSERT_NE(whileSaving.status, 0) << "round " << round;

        record = game.emplace(documents).record();
        ASSERT_THAT(record["control"].get<int>(), testing::AnyOf(confirmed, sizeAfter(confirmed))) << "round " << round;
        ASSERT_EQ(Json::diff(career, careerIn(record)), Json::array()) << "round " << round;
    }
}

TEST(SecondGame, IsRefusedInTheSameProcessTooAndARestartLetsGoFirst) {
    support::TestGame first({.scene = "hostBlank"});
    // A lock owned by the process as a whole, such as a POSIX record lock, would let this second
    // game in. The restart below needs the opposite: the old game must release the folder before
    // the new one claims it.
    EXPECT_THAT([&] { drive::Driver second(app::Options{.documents = first.documents.path()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("the game is already running")));
    first.restart();
    EXPECT_EQ(first.scene(), "hostBlank");
}

}  // namespace
}  // namespace whole
