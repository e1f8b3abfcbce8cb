#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace service {

/// The file is there, but what it holds is no sound database: other bytes, or one that was cut short.
class DamagedDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is a database of this service, but of a layout newer than this build knows. It is left as it is.
class NewerDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using SqlValue = std::variant<std::int64_t, std::string_view>;

/// One statement of a connection, prepared once and run as often as needed. Each run reads its result whole, so a
/// kept statement holds no snapshot between runs. A column is read as its own type: a number as a number and a text as
/// UTF-8 text, and a row with a column of another type is left out of the result.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql);

    /// Every row of the result whose columns are of these types, in order; throws on a failure.
    template <typename... Columns>
    std::vector<std::tuple<Columns...>> rows(std::initializer_list<SqlValue> values) {
        static_assert(((std::is_same_v<Columns, std::int64_t> || std::is_same_v<Columns, std::string>)&&...));
        const Run run(*this, values, sizeof...(Columns));
        std::vector<std::tuple<Columns...>> result;
        while (run.step()) {
            std::tuple<Columns...> row;
            const bool typed = std::apply(
                [&](auto&... columns) {
                    int column = 0;
                    return (read(column++, columns) && ...);
                },
                row);
            if (typed) result.push_back(std::move(row));
        }
        return result;
    }

    /// For a statement whose rows, if any, do not matter.
    void run(std::initializer_list<SqlValue> values) { rows<>(values); }

private:
    /// Binds the values, and resets the statement and drops them whatever way the run ends.
    class Run {
    public:
        Run(Statement& statement, std::initializer_list<SqlValue> values, std::size_t columns);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        /// True at each row, false at the end.
        bool step() const;

    private:
        Statement& statement_;
    };

    bool read(int column, std::int64_t& value) const;
    bool read(int column, std::string& value) const;
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// An SQLite file, for one thread at a time. A change is on disk when its call returns.
/// Every failure is a std::runtime_error that names the file.
class Database {
public:
    using Value = SqlValue;
    using Row = std::vector<std::string>;

    /// Looks at a database before anything is written to it, and throws when it is not one to write to.
    using Check = void (*)(Database&);

    /// Opens the file, making it and its folder if need be, checks it with `layoutCheck` too, and runs the statements
    /// of `schema`. A link at the file's name, or at a file that it keeps beside itself, is not followed. Throws
    /// DamagedDatabase when the file holds something else.
    Database(std::filesystem::path file, const char* schema, Check layoutCheck = nullptr);

    /// The version of the layout, as the file keeps it.
    int version();
    /// A line for each table, view and trigger, in the order of their names, with the columns of a table: what tells
    /// one layout from another, whatever rows it holds.
    std::vector<std::string> shape();
    const std::filesystem::path& file() const { return file_; }

    /// Runs one statement with `values` bound to its placeholders, and gives every row of its result as text. For a
    /// statement that is run once, such as a step of the layout; one that is run again is prepared and kept.
    std::vector<Row> run(const char* sql, std::initializer_list<Value> values);

    Statement prepare(const char* sql) { return {handle_.get(), sql}; }

    /// Runs `work` in one transaction, which holds the file against other connections from its start, and is rolled
    /// back when `work` throws.
    template <typename Work>
    std::invoke_result_t<Work&> inTransaction(Work&& work) {
        begin();
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
                work();
                commit();
            } else {
                auto result = work();
                commit();
                return result;
            }
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    void begin();
    void commit();
    void rollBack() noexcept;
    void check(int result, int expected) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    /// Prepared at the first transaction.
    std::unique_ptr<Statement> begin_, commit_, rollBack_;
};

}  // namespace service
