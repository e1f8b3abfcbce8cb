#include "service/database.hpp"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>
#include <utf8proc.h>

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

[[noreturn]] void throwFailure(sqlite3* connection, std::string_view file, int result) {
    const std::string message = fmt::format("database {}: {}", file, sqlite3_errmsg(connection));
    const int primary = result & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) throw DamagedDatabase(message);
    throw std::runtime_error(message);
}

/// Whatever another program wrote in a text column; the replies are JSON, which takes only UTF-8.
bool isUtf8(const unsigned char* text, int bytes) {
    utf8proc_int32_t codePoint = 0;
    for (int at = 0; at < bytes;) {
        const utf8proc_ssize_t length = utf8proc_iterate(text + at, bytes - at, &codePoint);
        if (length <= 0) return false;
        at += static_cast<int>(length);
    }
    return true;
}

int bindValue(sqlite3_stmt* statement, int position, const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, position, *number);
    const auto text = std::get<std::string_view>(value);
    // A null pointer, which an empty view may hold, would bind NULL. The text outlives the run, which drops it.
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

Statement::Statement(sqlite3* connection, const char* sql) : statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    statement_.reset(statement);
    if (prepared != SQLITE_OK) throwFailure(connection, sqlite3_db_filename(connection, "main"), prepared);
}

Statement::Run::Run(Statement& statement, std::initializer_list<SqlValue> values, std::size_t columns)
    : statement_(statement) {
    sqlite3_stmt* const raw = statement.statement_.get();
    if (columns > 0 && static_cast<std::size_t>(sqlite3_column_count(raw)) != columns) {
        throw std::logic_error(fmt::format("the statement {} gives other columns than are read", sqlite3_sql(raw)));
    }
    if (values.size() != static_cast<std::size_t>(sqlite3_bind_parameter_count(raw))) {
        throw std::logic_error(fmt::format("the statement {} takes other values than are given", sqlite3_sql(raw)));
    }
    int position = 0;
    for (const SqlValue& value : values) {
        if (const int bound = bindValue(raw, ++position, value); bound != SQLITE_OK) statement.fail();
    }
}

Statement::Run::~Run() {
    // The result of the reset repeats the last step's, which has been told already.
    sqlite3_reset(statement_.statement_.get());
    sqlite3_clear_bindings(statement_.statement_.get());
}

bool Statement::Run::step() const {
    const int result = sqlite3_step(statement_.statement_.get());
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) statement_.fail();
    return false;
}

bool Statement::read(int column, std::int64_t& value) const {
    if (sqlite3_column_type(statement_.get(), column) != SQLITE_INTEGER) return false;
    value = sqlite3_column_int64(statement_.get(), column);
    return true;
}

bool Statement::read(int column, std::string& value) const {
    if (sqlite3_column_type(statement_.get(), column) != SQLITE_TEXT) return false;
    const unsigned char* text = sqlite3_column_text(statement_.get(), column);
    const int bytes = sqlite3_column_bytes(statement_.get(), column);
    if (text == nullptr || !isUtf8(text, bytes)) return false;
    value.assign(reinterpret_cast<const char*>(text), bytes);
    return true;
}

void Statement::fail() const {
    sqlite3* const connection = sqlite3_db_handle(statement_.get());
    throwFailure(connection, sqlite3_db_filename(connection, "main"), sqlite3_extended_errcode(connection));
}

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

void Database::begin() {
    if (!rollBack_) {  // The last to be prepared.
        begin_ = std::make_unique<Statement>(handle_.get(), "BEGIN IMMEDIATE");
        commit_ = std::make_unique<Statement>(handle_.get(), "COMMIT");
        rollBack_ = std::make_unique<Statement>(handle_.get(), "ROLLBACK");
    }
    begin_->run({});
}

void Database::commit() {
    commit_->run({});
}

void Database::rollBack() noexcept {
    // Some failures, a full disk among them, have rolled the transaction back already.
    if (sqlite3_get_autocommit(handle_.get()) != 0) return;
    try {
        rollBack_->run({});
    } catch (const std::exception&) {
        // What failed in the transaction is what the caller hears of.
    }
}

int Database::version() {
    return static_cast<int>(std::get<0>(prepare("PRAGMA user_version").rows<std::int64_t>({}).at(0)));
}

std::vector<std::string> Database::shape() {
    const auto lines = [this](const char* sql, std::initializer_list<Value> values) {
        std::vector<std::string> found;
        for (const Row& row : run(sql, values)) found.push_back(fmt::format("{}", fmt::join(row, " ")));
        return found;
    };
    std::vector<std::string> shape;
    for (std::string object : lines(kShapeObjects, {})) {
        if (object.starts_with("table ")) {
            const std::string table = object.substr(std::string_view("table ").size());
            object += fmt::format(": {}", fmt::join(lines(kShapeColumns, {table}), ", "));
        }
        shape.push_back(std::move(object));
    }
    return shape;
}

void Database::check(int result, int expected) const {
    if (result != expected) throwFailure(handle_.get(), file_.string(), result);
}

}  // namespace service
