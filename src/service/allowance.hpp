#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace service {

/// How often each client may do a thing: `burst` times at once, and then once more each `period`. Safe on any thread.
class Allowance {
public:
    using Clock = std::chrono::steady_clock;

    Allowance(int burst, Clock::duration period) : period_(period), slack_(period * burst) {}

    /// Counts one more time; false, and nothing is counted, when the client has had its allowance.
    bool take(const std::string& client, Clock::time_point now = Clock::now());

private:
    static constexpr std::size_t kRemembered = 4096;  ///< Clients kept before those whose allowance is whole go.
    /// At most this many go at each take, so that it costs the same however many are remembered; as each take adds
    /// at most one, those whose allowance is whole still go faster than others come.
    static constexpr int kForgottenAtOnce = 2;

    struct Remembered {
        std::string client;
        Clock::time_point due;  ///< When the client's allowance would be whole again.
    };

    const Clock::duration period_;
    const Clock::duration slack_;
    std::mutex mutex_;
    std::list<Remembered> byUse_;                                                       ///< The least recent first.
    std::unordered_map<std::string_view, std::list<Remembered>::iterator> remembered_;  ///< Keys are `byUse_`'s.
};

/// How fast each client may make the database grow. A registration and a player's first time on a board each add a
/// row; a new board adds room for a row of every player, so boards are fewer, and bounded. The boards of the game's
/// circuits are not: they are made as players first finish each circuit, and a crowd that made other boards until
/// there was no room left would otherwise close them for good.
class Growth {
public:
    static constexpr int kRowBurst = 1000;  ///< A school's pupils, each registering and racing in one lesson,
    static constexpr std::chrono::seconds kRowPeriod{2};  ///< and then 1800 rows an hour.
    static constexpr int kBoardBurst = 100;               ///< More than the game has circuits,
    static constexpr std::chrono::minutes kBoardPeriod{10};
    static constexpr std::size_t kMaxBoards = 1024;

    explicit Growth(std::set<std::string, std::less<>> circuitBoards) : circuitBoards_(std::move(circuitBoards)) {}

    /// Throw `Refusal` when the client may add no more. `boards` is how many there are already.
    void allowRow(const std::string& client);
    void allowBoard(const std::string& client, std::string_view board, std::size_t boards);

private:
    const std::set<std::string, std::less<>> circuitBoards_;
    Allowance rows_{kRowBurst, kRowPeriod};
    Allowance boards_{kBoardBurst, kBoardPeriod};
};

}  // namespace service
