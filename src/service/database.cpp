#include "service/database.hpp"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace service {
namespace {

// Two games started on one documents folder share the file.
constexpr int kLockWaitMs = 2000;
constexpr const char* kDurability = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL";
// SQLite then refuses a link at the file's name and at those of its journals alike.
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
constexpr const char* kShapeObjects =
    "SELECT type, name FROM sqlite_schema WHERE type IN ('table', 'view', 'trigger') AND name NOT LIKE 'sqlite_%' "
    "ORDER BY name";
constexpr const char* kShapeColumns = "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?) ORDER BY cid";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

int bindValue(sqlite3_stmt* statement, int position, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, position, *number);
    const auto text = std::get<std::string_view>(value);
    // A null pointer, which an empty view may hold, would bind NULL.
    return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row currentRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text != nullptr ? text : "");
    }
    return row;
}

}  // namespace

Database::Database(std::filesystem::path file, const char* schema, Check layoutCheck)
    : file_(std::move(file)), handle_(nullptr, sqlite3_close) {
    if (file_.empty()) throw std::runtime_error("no database file is named");
    std::error_code reportedByOpening;
    std::filesystem::create_directories(file_.parent_path(), reportedByOpening);

    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(file_.c_str(), &handle, kOpenFlags, nullptr);
    handle_.reset(handle);
    check(opened, SQLITE_OK);
    sqlite3_busy_timeout(handle, kLockWaitMs);
    // Before anything is written: a file cut short opens, and fails only where its missing pages are read.
    if (const auto verdict = run("PRAGMA quick_check", {}); verdict.size() != 1 || verdict[0].at(0) != "ok") {
        throw DamagedDatabase(fmt::format("database {}: {}", file_.string(), verdict.empty() ? "" : verdict[0].at(0)));
    }
    if (layoutCheck != nullptr) layoutCheck(*this);
    check(sqlite3_exec(handle, kDurability, nullptr, nullptr, nullptr), SQLITE_OK);
    check(sqlite3_exec(handle, schema, nullptr, nullptr, nullptr), SQLITE_OK);
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr), SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int position = 0;
    for (const Value& value : values) check(bindValue(statement, ++position, value), SQLITE_OK);

    std::vector<Row> rows;
    int result = sqlite3_step(statement);
    for (; result == SQLITE_ROW; result = sqlite3_step(statement)) rows.push_back(currentRow(statement));
    check(result, SQLITE_DONE);
    return rows;
}

int Database::version() {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), "PRAGMA user_version", -1, &statement, nullptr), SQLITE_OK);
    const Statement owner(statement, sqlite3_finalize);
    check(sqlite3_step(statement), SQLITE_ROW);
    return sqlite3_column_int(statement, 0);
}

std::vector<std::string> Database::shape() {
    const auto linesOf = [this](const char* sql, const std::string* bound) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr), SQLITE_OK);
        const Statement owner(statement, sqlite3_finalize);
        if (bound != nullptr) check(sqlite3_bind_text(statement, 1, bound->c_str(), -1, SQLITE_TRANSIENT), SQLITE_OK);
        std::vector<std::string> lines;
        int result = sqlite3_step(statement);
        for (; result == SQLITE_ROW; result = sqlite3_step(statement)) {
            std::string line;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                line += fmt::format("{}{}", column == 0 ? "" : " ", text != nullptr ? text : "");
            }
            lines.push_back(std::move(line));
        }
        check(result, SQLITE_DONE);
        return lines;
    };
    std::vector<std::string> shape;
    for (std::string object : linesOf(kShapeObjects, nullptr)) {
        if (object.starts_with("table ")) {
            const std::string table = object.substr(std::string_view("table ").size());
            object += fmt::format(": {}", fmt::join(linesOf(kShapeColumns, &table), ", "));
        }
        shape.push_back(std::move(object));
    }
    return shape;
}

void Database::check(int result, int expected) const {
    if (result == expected) return;
    const std::string message = fmt::format("database {}: {}", file_.string(), sqlite3_errmsg(handle_.get()));
    const int primary = result & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) throw DamagedDatabase(message);
    throw std::runtime_error(message);
}

}  // namespace service
