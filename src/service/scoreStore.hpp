#pragma once

#include <mutex>
#include <optional>

#include "service/database.hpp"

namespace service {

using UserId = std::int64_t;

/// The one nickname that any number of players may have.
constexpr std::string_view kAnonymous = "Anonymous";

struct Registration {
    UserId user;
    bool isNew;
};

struct Standing {
    std::string nickname;
    std::string country;
    std::string car;
    std::int64_t ticks;
};

/// The players and their best times. Safe on any thread; a change is on disk when its call returns.
class ScoreStore {
public:
    static constexpr std::int64_t kPageSize = 100;

    explicit ScoreStore(const std::filesystem::path& file);

    /// An identity keeps the user that it first got. A newcomer whose nickname is taken starts as `kAnonymous`.
    Registration registerUser(std::string_view identity, std::string_view nickname, std::string_view country);
    bool owns(std::string_view identity, UserId user);
    /// False when another player has the nickname, in whatever case.
    bool rename(UserId user, std::string_view nickname);

    /// Keeps the time, with its car, if it beats the player's best.
    void submit(std::string_view board, UserId user, std::int64_t ticks, std::string_view car);
    std::optional<std::int64_t> bestTicks(std::string_view board, UserId user);
    /// Fastest first; of equal times, the one that was set first.
    std::vector<Standing> page(std::string_view board);

private:
    std::mutex mutex_;
    Database database_;
};

}  // namespace service
