/*
 * Makes a database file from each case's SQL, opens it with ScoreStore and checks that it is
 * accepted or refused with the expected exception. Each case has a folder of its own, so no file
 * is met twice. The bytes are read before the attempt and compared after a refusal.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "service/scoreStore.hpp"
#include "support/tempFolder.hpp"

// The store writes only to a file of its own layout, of a version that it knows.
namespace service::test {
namespace {

enum class Verdict { opens, notTheServices, newer };

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(Layout, OnlyTheServicesOwnTablesAtAKnownVersionAreOpened) {
    // SQLite reports user_version 0 where none was set, so this table alone stands for the first
    // layout and opens. The same table marked as version 1 is refused, because by then times must
    // exist.
    const char* const firstUsers =
        "CREATE TABLE users (id INTEGER PRIMARY KEY, identity TEXT NOT NULL UNIQUE, "
        "nickname TEXT NOT NULL COLLATE NOCASE, country TEXT NOT NULL);";
    const struct {
        const char* name;
        std::string sql;
        Verdict verdict;
    } cases[] = {
        {"empty", "", Verdict::opens},
        {"the first layout, its times table still to make", firstUsers, Verdict::opens},
        {"another program's table", "CREATE TABLE notes (body TEXT)", Verdict::notTheServices},
        {"the service's tables beside another's", std::string(firstUsers) + "CREATE TABLE notes (body TEXT)",
         Verdict::notTheServices},
        {"a view in place of times", "CREATE VIEW times AS SELECT 1 AS ticks", Verdict::notTheServices},
        {"users of other columns", "CREATE TABLE users (name TEXT, mail TEXT)", Verdict::notTheServices},
        {"a trigger", std::string(firstUsers) + "CREATE TRIGGER t AFTER INSERT ON users BEGIN SELECT 1; END",
         Verdict::notTheServices},
        {"a later layout missing its times", std::string(firstUsers) + "PRAGMA user_version = 1",
         Verdict::notTheServices},
        {"a version below any", "PRAGMA user_version = -1", Verdict::notTheServices},
        {"a newer version", "PRAGMA user_version = 2", Verdict::newer},
    };
    for (const auto& [name, sql, verdict] : cases) {
        SCOPED_TRACE(name);
        const support::TempFolder folder;
        const auto file = folder / "scores.db";
        { const Database made(file, sql.c_str()); }
        // The connection that made the file was closed at the end of its block, so these are the
        // bytes of a file at rest.
        const std::string before = bytesOf(file);
        const auto open = [&] { ScoreStore store(file); };
        switch (verdict) {
            case Verdict::opens: EXPECT_NO_THROW(open()); break;
            case Verdict::notTheServices: EXPECT_THROW(open(), DamagedDatabase); break;
            case Verdict::newer: EXPECT_THROW(open(), NewerDatabase); break;
        }
        // A file that opens may rightly change, as when the missing times table is added, so only
        // refused ones are compared.
        if (verdict != Verdict::opens) {
            EXPECT_EQ(bytesOf(file), before) << "nothing is written to it";
        }
    }
}

}  // namespace
}  // namespace service::test
