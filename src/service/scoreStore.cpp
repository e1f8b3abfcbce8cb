#include "service/scoreStore.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>
#include <sys/random.h>

#include "service/exchange.hpp"

namespace service {
namespace {

// The first layout, which the steps below bring up to date. An improved time replaces its row and so gets a higher
// `arrival`, which settles ties.
constexpr const char* kSchema = R"(
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY,
        identity TEXT NOT NULL UNIQUE,
        nickname TEXT NOT NULL COLLATE NOCASE,
        country TEXT NOT NULL);
    CREATE UNIQUE INDEX IF NOT EXISTS nicknames ON users (nickname) WHERE nickname <> 'Anonymous';
    CREATE TABLE IF NOT EXISTS times (
        arrival INTEGER PRIMARY KEY,
        board TEXT NOT NULL,
        user INTEGER NOT NULL REFERENCES users,
        ticks INTEGER NOT NULL,
        car TEXT NOT NULL,
        UNIQUE (board, user));
    CREATE INDEX IF NOT EXISTS ranking ON times (board, ticks);
    COMMIT)";

// Devices and accounts each have their own ids, and one may use an id of the other without meeting it. Every user of
// a file from before is a device's.
constexpr int kApartVersion = 1;
constexpr std::array kKeepApart{
    "CREATE TABLE apart (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, identity TEXT NOT NULL, pass TEXT, "
    "nickname TEXT NOT NULL COLLATE NOCASE, country TEXT NOT NULL, UNIQUE (kind, identity))",
    "INSERT INTO apart SELECT id, 'device', identity, NULL, nickname, country FROM users",
    "DROP TABLE users",
    "ALTER TABLE apart RENAME TO users",
    "CREATE UNIQUE INDEX nicknames ON users (nickname) WHERE nickname <> 'Anonymous'",
    "PRAGMA user_version = 1",
};

constexpr std::size_t kPassBytes = 16;
// The newest layout that this build knows. Any change to the tables is a new version with steps of its own: a file
// whose tables differ from what the steps make at its version is taken for another program's, and set aside.
constexpr int kLayoutVersion = kApartVersion;

/// What the service's own steps make at that version, in memory.
std::vector<std::string> shapeAt(int version) {
    Database made(":memory:", kSchema);
    if (version >= kApartVersion) {
        for (const char* step : kKeepApart) made.run(step, {});
    }
    return made.shape();
}

/// Only a file of the service's own is written to. One that another program made, or that lost its layout's
/// tables, holds nothing that the service could use; one of a newer layout still belongs to a newer build.
void checkLayout(Database& database) {
    const int version = database.version();
    if (version > kLayoutVersion) {
        throw NewerDatabase(fmt::format("database {} is of a newer layout ({}) than this service knows ({})",
                                        database.file().string(), version, kLayoutVersion));
    }
    std::vector<std::string> found = database.shape();
    std::vector<std::string> made = shapeAt(std::max(version, 0));
    std::ranges::sort(found);
    std::ranges::sort(made);
    // The first layout's tables were made one by one, and a missing one is made now; later steps make them all.
    const bool fits = version == 0 ? std::ranges::includes(made, found) : found == made;
    if (version < 0 || !fits) {
        throw DamagedDatabase(
            fmt::format("database {} holds tables that are not the service's", database.file().string()));
    }
}

template <typename... Columns>
std::optional<std::tuple<Columns...>> firstRow(std::vector<std::tuple<Columns...>> rows) {
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::optional<std::int64_t> firstNumber(std::vector<std::tuple<std::int64_t>> rows) {
    if (rows.empty()) return std::nullopt;
    return std::get<0>(rows.front());
}

/// What an account gives for its user: a letter, which no device's user number has, and random digits.
std::string newPass() {
    std::array<unsigned char, kPassBytes> bytes{};
    if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("no random bytes for an account");
    }
    std::string pass = "a";
    for (const unsigned char byte : bytes) pass += fmt::format("{:02x}", byte);
    return pass;
}

/// The file, its layout brought up to date.
Database upToDate(const std::filesystem::path& file) {
    Database database(file, kSchema, checkLayout);
    // Two services that open one file at once take turns, and the second finds the steps taken.
    database.inTransaction([&] {
        const auto version = firstNumber(database.prepare("PRAGMA user_version").rows<std::int64_t>({}));
        if (version.value_or(0) < kApartVersion) {
            for (const char* step : kKeepApart) database.run(step, {});
        }
    });
    return database;
}

}  // namespace

struct ScoreStore::Statements {
    explicit Statements(Database& database)
        : user(database.prepare("SELECT id FROM users WHERE kind = ? AND identity = ?")),
          addUser(database.prepare("INSERT OR IGNORE INTO users (kind, identity, pass, nickname, country) VALUES (?, "
                                   "?, NULLIF(?, ''), ?, ?) "
                                   "RETURNING id")),
          pass(database.prepare("SELECT pass FROM users WHERE id = ?")),
          deviceUser(database.prepare("SELECT id FROM users WHERE kind = 'device' AND identity = ? AND id = ?")),
          accountUser(database.prepare("SELECT id, pass FROM users WHERE kind = 'account' AND identity = ?")),
          rename(database.prepare("UPDATE OR IGNORE users SET nickname = ? WHERE id = ? RETURNING id")),
          known(database.prepare("SELECT EXISTS (SELECT 1 FROM times WHERE board = ?1), "
                                 "EXISTS (SELECT 1 FROM times WHERE board = ?1 AND user = ?2)")),
          submit(database.prepare(
              "REPLACE INTO times (board, user, ticks, car) SELECT ?1, ?2, ?3, ?4 "
              "WHERE NOT EXISTS (SELECT 1 FROM times WHERE board = ?1 AND user = ?2 AND ticks <= ?3)")),
          bestTicks(database.prepare("SELECT ticks FROM times WHERE board = ? AND user = ?")),
          // A time that is not a number would rank among them, and take the place of one that is.
          page(database.prepare("SELECT nickname, country, car, ticks FROM times JOIN users ON users.id = times.user "
                                "WHERE board = ? AND typeof(ticks) = 'integer' ORDER BY ticks, arrival LIMIT ?")) {}

    Statement user;
    Statement addUser;
    Statement pass;
    Statement deviceUser;
    Statement accountUser;
    Statement rename;
    Statement known;  ///< Whether the board has times, and whether one of them is the user's.
    Statement submit;
    Statement bestTicks;
    Statement page;
};

ScoreStore::ScoreStore(const std::filesystem::path& file)
    : database_(upToDate(file)), statements_(std::make_unique<Statements>(database_)) {
    for (auto& [board] : database_.prepare("SELECT DISTINCT board FROM times").rows<std::string>({})) {
        boards_.insert(std::move(board));
    }
}

ScoreStore::~ScoreStore() = default;

bool ScoreStore::knowsUser(std::string_view identity, std::string_view userId) {
    return userOf(identity, userId).has_value();
}

Registration ScoreStore::registerDevice(std::string_view device, std::string_view nickname, std::string_view country,
                                        Growth& growth, const std::string& client) {
    const std::scoped_lock lock(mutex_);
    const auto [user, isNew] = database_.inTransaction(
        [&] { return registerUser("device", device, "", nickname, country, [&] { growth.allowRow(client); }); });
    return {.user = user, .userId = std::to_string(user), .isNew = isNew};
}

Registration ScoreStore::registerAccount(std::string_view account, std::string_view nickname) {
    const std::scoped_lock lock(mutex_);
    return database_.inTransaction([&] {
        const auto [user, isNew] = registerUser("account", account, newPass(), nickname, "", [] {});
        const auto pass = firstRow(statements_->pass.rows<std::string>({user}));
        if (!pass) throw std::runtime_error("an account's pass is not a text");
        return Registration{.user = user, .userId = std::get<0>(*pass), .isNew = isNew};
    });
}

std::optional<UserId> ScoreStore::userOf(std::string_view identity, std::string_view userId) {
    const std::scoped_lock lock(mutex_);
    if (const auto number = wholeNumber(userId)) {
        return firstNumber(statements_->deviceUser.rows<std::int64_t>({identity, *number}));
    }
    const auto account = firstRow(statements_->accountUser.rows<std::int64_t, std::string>({identity}));
    if (!account || !matchesSecret(userId, std::get<1>(*account))) return std::nullopt;
    return std::get<0>(*account);
}

bool ScoreStore::rename(UserId user, std::string_view nickname) {
    const std::scoped_lock lock(mutex_);
    return !statements_->rename.rows<std::int64_t>({nickname, user}).empty();
}

std::pair<UserId, bool> ScoreStore::registerUser(std::string_view kind, std::string_view identity,
                                                 std::string_view pass, std::string_view nickname,
                                                 std::string_view country, const std::function<void()>& allowNew) {
    if (const auto known = firstNumber(statements_->user.rows<std::int64_t>({kind, identity}))) return {*known, false};
    allowNew();
    for (const std::string_view name : {nickname, kAnonymous}) {
        const auto user = firstNumber(statements_->addUser.rows<std::int64_t>({kind, identity, pass, name, country}));
        if (user) return {*user, true};
    }
    throw std::runtime_error("a new user could not be added");
}

void ScoreStore::submit(std::string_view board, UserId user, std::int64_t ticks, std::string_view car, Growth& growth,
                        const std::string& client) {
    const std::scoped_lock lock(mutex_);
    database_.inTransaction([&] {
        const auto [hasBoard, hasTime] = firstRow(statements_->known.rows<std::int64_t, std::int64_t>({board, user}))
                                             .value_or(std::tuple<std::int64_t, std::int64_t>{0, 0});
        if (hasBoard == 0) {
            growth.allowBoard(client, board, boards_.size());
        } else if (hasTime == 0) {
            growth.allowRow(client);
        }
        statements_->submit.run({board, user, ticks, car});
    });
    boards_.emplace(board);
}

std::optional<std::int64_t> ScoreStore::bestTicks(std::string_view board, UserId user) {
    const std::scoped_lock lock(mutex_);
    return firstNumber(statements_->bestTicks.rows<std::int64_t>({board, user}));
}

std::vector<Standing> ScoreStore::page(std::string_view board) {
    const std::scoped_lock lock(mutex_);
    auto rows = statements_->page.rows<std::string, std::string, std::string, std::int64_t>({board, kPageSize});
    std::vector<Standing> standings;
    standings.reserve(rows.size());
    for (auto& [nickname, country, car, ticks] : rows) {
        standings.push_back(
            {.nickname = std::move(nickname), .country = std::move(country), .car = std::move(car), .ticks = ticks});
    }
    return standings;
}

}  // namespace service
