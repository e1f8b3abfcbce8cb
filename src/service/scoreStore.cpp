#include "service/scoreStore.hpp"

namespace service {
namespace {

// An improved time replaces its row and so gets a higher `arrival`, which settles ties.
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

std::optional<std::int64_t> firstNumber(const std::vector<Database::Row>& rows) {
    if (rows.empty()) return std::nullopt;
    return std::stoll(rows[0][0]);
}

}  // namespace

ScoreStore::ScoreStore(const std::filesystem::path& file) : database_(file, kSchema) {}

Registration ScoreStore::registerUser(std::string_view identity, std::string_view nickname, std::string_view country) {
    const std::scoped_lock lock(mutex_);
    for (const std::string_view name : {nickname, kAnonymous}) {
        const auto user = firstNumber(
            database_.run("INSERT OR IGNORE INTO users (identity, nickname, country) VALUES (?, ?, ?) RETURNING id",
                          {identity, name, country}));
        if (user) return {.user = *user, .isNew = true};
    }
    const auto known = firstNumber(database_.run("SELECT id FROM users WHERE identity = ?", {identity}));
    return {.user = known.value(), .isNew = false};
}

bool ScoreStore::owns(std::string_view identity, UserId user) {
    const std::scoped_lock lock(mutex_);
    return !database_.run("SELECT 1 FROM users WHERE id = ? AND identity = ?", {user, identity}).empty();
}

bool ScoreStore::rename(UserId user, std::string_view nickname) {
    const std::scoped_lock lock(mutex_);
    return !database_.run("UPDATE OR IGNORE users SET nickname = ? WHERE id = ? RETURNING id", {nickname, user})
                .empty();
}

void ScoreStore::submit(std::string_view board, UserId user, std::int64_t ticks, std::string_view car) {
    const std::scoped_lock lock(mutex_);
    database_.run(
        "REPLACE INTO times (board, user, ticks, car) SELECT ?1, ?2, ?3, ?4 "
        "WHERE NOT EXISTS (SELECT 1 FROM times WHERE board = ?1 AND user = ?2 AND ticks <= ?3)",
        {board, user, ticks, car});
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
