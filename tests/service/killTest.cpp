/*
 * Checks that a time confirmed with status 200 survives the sudden death of the service. The real
 * program runs as a child process while three players improve their times from threads of their
 * own. It is killed at a random moment and started again on the same database, and the stored
 * times are compared with the last confirmed ones. Every other round also kills a start-up under
 * way.
 */
#include <csignal>
#include <future>
#include <thread>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "peer.hpp"
#include "support/mutate.hpp"
#include "support/tempFolder.hpp"

namespace service::test {
namespace {

/// The real program on a free port, killed without warning when the object ends.
class ServiceProcess {
public:
    // Starts the program with its standard output led into a pipe. The parent closes its own
    // writing end, so that a program that dies early gives awaitPort an end of file instead of an
    // endless wait.
    explicit ServiceProcess(const std::filesystem::path& database) {
        std::array<int, 2> ends{};
        if (::pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
        output_ = ::fdopen(ends[0], "r");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const char* words[] = {SERVICE_PROGRAM, "--listen", "127.0.0.1:0", "--db", database.c_str(), nullptr};
        const int error = posix_spawn(&process_, words[0], &actions, nullptr, const_cast<char**>(words), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        if (error != 0) throw std::runtime_error("cannot start " SERVICE_PROGRAM);
    }

    // SIGKILL cannot be caught, so the program gets no chance to tidy up. Waiting for it means
    // that it is gone before another one opens the same database.
    ~ServiceProcess() {
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
        std::fclose(output_);
    }

    // Port 0 lets the system choose, so the real port is known only from the line that the program
    // prints. Blocks until that line comes.
    int awaitPort() {
        int port = 0;
        if (std::fscanf(output_, "listening on http://127.0.0.1:%d", &port) != 1) throw std::runtime_error("no start");
        return port;
    }

private:
    pid_t process_ = 0;
    std::FILE* output_ = nullptr;
};

// Lower is better, and starting this high leaves room for each save to improve by one tick.
constexpr int kSlowestTicks = 900'000'000;

/// Improves on `best` a tick at a time until the service is gone, and gives the last time that it confirmed.
int improveUntilKilled(const Player& player, int best) {
    while (player.save("1", best - 1).status == 200) --best;
    return best;
}

TEST(Kill, LosesNoConfirmedTime) {
    constexpr std::size_t kLongestLifeUs = 40'000;
    const support::TempFolder folder;
    const auto database = folder / "new folder/scores.db";
    support::Mutator random(1);
    const auto liveAWhile = [&] {
        std::this_thread::sleep_for(std::chrono::microseconds(random.below(kLongestLifeUs)));
    };

    std::optional<ServiceProcess> process(database);
    int port = process->awaitPort();
    std::array players{Player(port, "a"), Player(port, "b"), Player(port, "c")};
    std::array<int, 3> stored{kSlowestTicks, kSlowestTicks, kSlowestTicks};

    for (int round = 0; round < support::rounds("VELGRIN_KILLS", 10); ++round) {
        for (std::size_t i = 0; i < players.size(); ++i) {
            // Gives each player a confirmed time in this round, even if the kill comes before the
            // first save of its thread.
            ASSERT_EQ(players[i].save("1", --stored[i]).status, 200);
        }
        std::vector<std::future<int>> confirmed;
        for (std::size_t i = 0; i < players.size(); ++i) {
            confirmed.push_back(std::async(std::launch::async, improveUntilKilled, players[i], stored[i]));
        }
        liveAWhile();
        process.reset();
        // Writers still running could otherwise reach the next process if it were given the same
        // port.
        for (auto& writer : confirmed) writer.wait();

        if (round % 2 == 0) {  // And once more while it starts up and recovers.
            process.emplace(database);
            liveAWhile();
        }
        // Emplacing destroys the process held before, if any, and so kills it before the new one
        // starts.
        port = process.emplace(database).awaitPort();

        for (std::size_t i = 0; i < players.size(); ++i) {
            players[i].port = port;
            stored[i] = players[i].ask("getScore", {{"leaderboard", "1"}}).decoded().at("scoreValue");
            // The one write under way may have landed without its reply.
            const int last = confirmed[i].get();
            ASSERT_TRUE(stored[i] == last || stored[i] == last - 1)
                << "round " << round << ": " << stored[i] << ", " << last;
        }
    }
}

}  // namespace
}  // namespace service::test
