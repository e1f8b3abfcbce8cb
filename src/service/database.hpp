#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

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

/// An SQLite file, for one thread at a time. A change is on disk when its call returns.
/// Every failure is a std::runtime_error that names the file.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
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

    /// Runs one statement with `values` bound to its placeholders, and gives every row of its result.
    std::vector<Row> run(const char* sql, std::initializer_list<Value> values);

private:
    void check(int result, int expected) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace service
