#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "service/allowance.hpp"
#include "service/database.hpp"

namespace service {

using UserId = std::int64_t;

/// The one nickname that any number of players may have.
constexpr std::string_view kAnonymous = "Anonymous";

struct Registration {
    UserId user;
    std::string userId;  ///< What the client sends as its `userID`.
    bool isNew;
};

struct Standing {
    std::string nickname;
    std::string country;
    std::string car;
    std::int64_t ticks;
};

/// The players and their best times. Safe on any thread; a change is on disk when its call returns. A call that adds
/// rows checks what it adds against `Growth` and writes in one transaction, so requests that run at once cannot pass
/// its bounds between them; when `Growth` refuses, nothing is written. One connection serves every thread, behind one
/// lock: a write holds the whole file while it lasts anyway, and every read is a look-up in an index.
class ScoreStore {
public:
    static constexpr std::int64_t kPageSize = 100;

    /// Throws DamagedDatabase for a file that is not the service's, and NewerDatabase for one of a newer layout.
    explicit ScoreStore(const std::filesystem::path& file);
    ~ScoreStore();

    /// A device, and apart from it an account, keeps the user that it first got. A newcomer whose nickname is taken
    /// starts as `kAnonymous`. A device's user goes by its number, which anyone may guess, but an account's goes by a
    /// random pass, which only a signed-in account is told. A new device's user is a row that `client` adds.
    Registration registerDevice(std::string_view device, std::string_view nickname, std::string_view country,
                                Growth& growth, const std::string& client);
    Registration registerAccount(std::string_view account, std::string_view nickname);
    /// The user of that device or account, if `userId` names it.
    std::optional<UserId> userOf(std::string_view identity, std::string_view userId);
    /// False when another player has the nickname, in whatever case.
    bool rename(UserId user, std::string_view nickname);

    /// Whether `userId` is the user of that device or account, as a player's save has them.
    bool knowsUser(std::string_view identity, std::string_view userId);
    /// Keeps the time, with its car, if it beats the player's best. A player's first time on a board is a row that
    /// `client` adds, and on a new board a board as well.
    void submit(std::string_view board, UserId user, std::int64_t ticks, std::string_view car, Growth& growth,
                const std::string& client);
    std::optional<std::int64_t> bestTicks(std::string_view board, UserId user);
    /// Fastest first; of equal times, the one that was set first.
    std::vector<Standing> page(std::string_view board);

private:
    struct Statements;

    /// In a transaction of the caller's. `allowNew` may refuse a new user by throwing.
    std::pair<UserId, bool> registerUser(std::string_view kind, std::string_view identity, std::string_view pass,
                                         std::string_view nickname, std::string_view country,
                                         const std::function<void()>& allowNew);

    std::mutex mutex_;
    Database database_;
    std::unique_ptr<Statements> statements_;
    std::set<std::string, std::less<>> boards_;  ///< Every board that holds a time, as far as this service has seen.
};

}  // namespace service
