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

/// An SQLite file, for one thread at a time. A change is on disk when its call returns.
/// Every failure is a std::runtime_error that names the file.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    /// Opens the file, making it and its folder if need be, checks it, and runs the statements of `schema`. Throws
    /// DamagedDatabase when the file holds something else.
    Database(std::filesystem::path file, const char* schema);

    /// Runs one statement with `values` bound to its placeholders, and gives every row of its result.
    std::vector<Row> run(const char* sql, std::initializer_list<Value> values);

private:
    void check(int result, int expected) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace service
