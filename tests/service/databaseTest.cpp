#include <gmock/gmock.h>

#include "service/database.hpp"
#include "support/tempFolder.hpp"

namespace service::test {
namespace {

using testing::ElementsAre;

using Number = std::tuple<std::int64_t>;

TEST(Statement, IsKeptThroughAFailureOtherValuesAndAnotherConnectionsChanges) {
    const support::TempFolder folder;
    Database database(folder / "kept.db", "CREATE TABLE t (k TEXT PRIMARY KEY, n INTEGER NOT NULL)");
    Statement add = database.prepare("INSERT INTO t (k, n) VALUES (?, ?)");
    Statement find = database.prepare("SELECT n FROM t WHERE k >= ? ORDER BY k");

    add.run({"a", 1});
    EXPECT_THROW(add.run({"a", 2}), std::runtime_error);
    add.run({"b", 2});  // The failure is not told again.
    EXPECT_THAT(find.rows<std::int64_t>({"a"}), ElementsAre(Number{1}, Number{2}));
    EXPECT_THAT(find.rows<std::int64_t>({"b"}), ElementsAre(Number{2}));

    // Another service on the same file changes its layout and its rows between two runs.
    Database other(folder / "kept.db", "CREATE INDEX numbers ON t (n); ALTER TABLE t ADD COLUMN note TEXT");
    other.run("INSERT INTO t VALUES ('c', 3, 'x')", {});
    EXPECT_THAT(find.rows<std::int64_t>({"b"}), ElementsAre(Number{2}, Number{3}));
    add.run({"d", 4});

    // Between runs the kept statements hold no snapshot, which would keep the log from being folded back.
    EXPECT_EQ(other.run("PRAGMA wal_checkpoint(TRUNCATE)", {}).at(0).at(0), "0");
    EXPECT_THAT(other.run("SELECT count(*) FROM t", {}), ElementsAre(ElementsAre("4")));
}

TEST(Statement, LeavesOutARowWithAColumnOfAnotherType) {
    const support::TempFolder folder;
    // Columns of no declared type keep each value as it was written.
    Database database(folder / "typed.db", R"(
        CREATE TABLE mixed (n, s);
        INSERT INTO mixed VALUES (1, 'kept'), ('2', 'number as text'), (2.5, 'fraction'), (NULL, 'none'),
                                 (3, 4), (4, x'6b'), (5, CAST(x'ff' AS TEXT)), (6, NULL), (7, '');)");
    EXPECT_THAT(
        (database.prepare("SELECT n, s FROM mixed").rows<std::int64_t, std::string>({})),
        ElementsAre(std::tuple<std::int64_t, std::string>{1, "kept"}, std::tuple<std::int64_t, std::string>{7, ""}));
}

}  // namespace
}  // namespace service::test
