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

std::optional<std::int64_t> firstNumber(const std::vector<Database::Row>& rows) {
    if (rows.empty()) return std::nullopt;
    return std::stoll(rows[0][0]);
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

}  // namespace

ScoreStore::ScoreStore(const std::filesystem::path& file) : database_(file, kSchema, checkLayout) {
    // Two services that open one file at once take turns, and the second finds the steps taken.
    database_.run("BEGIN IMMEDIATE", {});
    if (std::stoi(database_.run("PRAGMA user_version", {}).at(0).at(0)) < kApartVersion) {
        for (const char* step : kKeepApart) database_.run(step, {});
    }
    database_.run("COMMIT", {});
    for (const auto& row : database_.run("SELECT DISTINCT board FROM times", {})) boards_.insert(row.at(0));
}

bool ScoreStore::knowsUser(std::string_view device, std::string_view userId) {
    return userOf(device, userId).has_value();
}

bool ScoreStore::knowsDevice(std::string_view device) {
    const std::scoped_lock lock(mutex_);
    return !database_.run("SELECT 1 FROM users WHERE kind = 'device' AND identity = ?", {device}).empty();
}

bool ScoreStore::hasTime(std::string_view board, UserId user) {
    const std::scoped_lock lock(mutex_);
    return !database_.run("SELECT 1 FROM times WHERE board = ? AND user = ?", {board, user}).empty();
}

bool ScoreStore::hasBoard(std::string_view board) {
    const std::scoped_lock lock(mutex_);
    return boards_.contains(board);
}

std::size_t ScoreStore::boards() {
    const std::scoped_lock lock(mutex_);
    return boards_.size();
}

Registration ScoreStore::registerDevice(std::string_view device, std::string_view nickname, std::string_view country) {
    const std::scoped_lock lock(mutex_);
    const auto [user, isNew] = registerUser("device", device, "", nickname, country);
    return {.user = user, .userId = std::to_string(user), .isNew = isNew};
}

Registration ScoreStore::registerAccount(std::string_view account, std::string_view nickname) {
    const std::scoped_lock lock(mutex_);
    const auto [user, isNew] = registerUser("account", account, newPass(), nickname, "");
    const auto rows = database_.run("SELECT pass FROM users WHERE id = ?", {user});
    return {.user = user, .userId = rows.at(0).at(0), .isNew = isNew};
}

std::optional<UserId> ScoreStore::userOf(std::string_view identity, std::string_view userId) {
    const std::scoped_lock lock(mutex_);
    if (const auto number = wholeNumber(userId)) {
        return firstNumber(database_.run("SELECT id FROM users WHERE kind = 'device' AND identity = ? AND id = ?",
                                         {identity, *number}));
    }
    const auto rows = database_.run("SELECT id, pass FROM users WHERE kind = 'account' AND identity = ?", {identity});
    if (rows.empty() || !matchesSecret(userId, rows[0][1])) return std::nullopt;
    return std::stoll(rows[0][0]);
}

bool ScoreStore::rename(UserId user, std::string_view nickname) {
    const std::scoped_lock lock(mutex_);
    return !database_.run("UPDATE OR IGNORE users SET nickname = ? WHERE id = ? RETURNING id", {nickname, user})
                .empty();
}

std::pair<UserId, bool> ScoreStore::registerUser(std::string_view kind, std::string_view identity,
                                                 std::string_view pass, std::string_view nickname,
                                                 std::string_view country) {
    for (const std::string_view name : {nickname, kAnonymous}) {
        const auto user = firstNumber(database_.run(
            "INSERT OR IGNORE INTO users (kind, identity, pass, nickname, country) VALUES (?, ?, NULLIF(?, ''), ?, ?) "
            "RETURNING id",
            {kind, identity, pass, name, country}));
        if (user) return {*user, true};
    }
    const auto known =
        firstNumber(database_.run("SELECT id FROM users WHERE kind = ? AND identity = ?", {kind, identity}));
    return {known.value(), false};
}

void ScoreStore::submit(std::string_view board, UserId user, std::int64_t ticks, std::string_view car) {
    const std::scoped_lock lock(mutex_);
    database_.run(
        "REPLACE INTO times (board, user, ticks, car) SELECT ?1, ?2, ?3, ?4 "
        "WHERE NOT EXISTS (SELECT 1 FROM times WHERE board = ?1 AND user = ?2 AND ticks <= ?3)",
        {board, user, ticks, car});
    boards_.emplace(board);
}

std::optional<std::int64_t> ScoreStore::bestTicks(std::string_view board, UserId user) {
    const std::scoped_lock lock(mutex_);
    return firstNumber(database_.run("SELECT ticks FROM times WHERE board = ? AND user = ?", {board, user}));
}

std::vector<Standing> ScoreStore::page(std::string_view board) {
    const std::scoped_lock lock(mutex_);
    const auto rows = database_.run(
        "SELECT nickname, country, car, ticks FROM times JOIN users ON users.id = times.user "
        "WHERE board = ? ORDER BY ticks, arrival LIMIT ?",
        {board, kPageSize});
    std::vector<Standing> standings;
    standings.reserve(rows.size());
    for (const auto& row : rows) {
        standings.push_back({.nickname = row[0], .country = row[1], .car = row[2], .ticks = std::stoll(row[3])});
    }
    return standings;
}

}  // namespace service
