#include <map>

#include <gmock/gmock.h>

#include "service/database.hpp"
#include "support/smallDisk.hpp"
#include "support/tempFolder.hpp"
#include "whole/fixtures.hpp"
#include "whole/leaderboards.hpp"

// Whatever became of the built-in service's database between two runs, the player is told at most once, nothing
// outside the documents folder is touched, and a start registers the player again where the database lost them.
namespace whole {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::size_t kSmallDiskBytes = 1024 * 1024;
constexpr core::Ticks kFirstWin = 7425;
constexpr core::Ticks kNextWin = 7000;

/// Each file under the folder, with what it holds: a link, by where it leads.
std::map<std::string, std::string> contentsOf(const support::TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        const std::string name = fs::relative(entry.path(), folder.path());
        files[name] = entry.is_symlink()        ? "-> " + fs::read_symlink(entry.path()).string()
                      : entry.is_regular_file() ? folder.read(name)
                                                : "";
    }
    return files;
}

/// Runs `sql` on a database file that no game holds.
void change(const fs::path& file, const char* sql) {
    const service::Database database(file, sql);
}

/// What a start left when it was killed after setting aside a damaged database and some of its companions, before
/// its save cleared the player's user.
void killedAfterRenames(const support::TempFolder& documents, int renamed) {
    documents.write("service.db", std::string(8192, '\x5a'));
    documents.write("service.db-wal", "the damaged one's journal");
    documents.write("service.db-shm", "the damaged one's index");
    const std::array names{"service.db", "service.db-wal", "service.db-shm"};
    const std::array keptAs{"service.db.bad.1", "service.db.bad.1-wal", "service.db.bad.1-shm"};
    for (int step = 0; step < renamed; ++step) fs::rename(documents / names[step], documents / keptAs[step]);
}

struct Places {
    const support::TempFolder& documents;
    const support::TempFolder& outside;
    const support::SmallDisk* disk;
};

struct Shape {
    const char* name;
    std::function<void(const Places&)> harm;
    /// Part of the one alert of the start after it, or nothing for a start that says nothing.
    const char* told;
    /// Put right before the next start; what cannot be set aside by the game is the player's to put right.
    std::function<void(const Places&)> putRight;
    bool onASmallDisk = false;
};

const Shape kShapes[] = {
    {"emptied", [](const Places& at) { fs::resize_file(at.documents / "service.db", 0); }, nullptr},
    {"killed after the 1st rename", [](const Places& at) { killedAfterRenames(at.documents, 1); }, nullptr},
    {"killed after the 2nd rename", [](const Places& at) { killedAfterRenames(at.documents, 2); }, nullptr},
    {"killed after the 3rd rename", [](const Places& at) { killedAfterRenames(at.documents, 3); }, nullptr},
    {"a full disk while a damaged one is set aside",
     [](const Places& at) {
         at.documents.write("service.db", std::string(8192, '\x5a'));
         at.disk->fill();
     },
     "The leaderboards are off", [](const Places& at) { at.disk->makeRoom(); }, true},
    {"another program's tables",
     [](const Places& at) {
         fs::remove(at.documents / "service.db");
         change(at.documents / "service.db", "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine')");
     },
     "kept as service.db.bad.1"},
    {"a view named times",
     [](const Places& at) {
         fs::remove(at.documents / "service.db");
         change(at.documents / "service.db", "CREATE VIEW times AS SELECT 1 AS ticks");
     },
     "kept as service.db.bad.1"},
    {"users of other columns",
     [](const Places& at) {
         fs::remove(at.documents / "service.db");
         change(at.documents / "service.db", "CREATE TABLE users (name TEXT, mail TEXT)");
     },
     "kept as service.db.bad.1"},
    {"a newer layout", [](const Places& at) { change(at.documents / "service.db", "PRAGMA user_version = 2"); },
     "newer layout", [](const Places& at) { change(at.documents / "service.db", "PRAGMA user_version = 1"); }},
    {"a link out of the folder",
     [](const Places& at) {
         fs::copy_file(at.documents / "service.db", at.outside / "scores.db");
         fs::remove(at.documents / "service.db");
         fs::create_symlink(at.outside / "scores.db", at.documents / "service.db");
     },
     "kept as service.db.bad.1"},
    {"a link in place of its journal",
     [](const Places& at) { fs::create_symlink(at.outside / "journal", at.documents / "service.db-wal"); },
     "kept as service.db.bad.1"},
    // Another player's time, stored as text by some other hand, on the board that the player races on.
    {"a text time",
     [](const Places& at) {
         change(at.documents / "service.db",
                "INSERT INTO users (kind, identity, nickname, country) VALUES ('device', 'other', 'Bea', 'IT');"
                "INSERT INTO times (board, user, ticks, car) SELECT board, (SELECT id FROM users WHERE identity = "
                "'other'), 'fast', '1|1' FROM times LIMIT 1");
     },
     nullptr},
};

void tryShape(const Shape& shape) {
    SCOPED_TRACE(shape.name);
    if (const std::string why = shape.onASmallDisk ? support::SmallDisk::whyNot() : ""; !why.empty()) {
        fmt::print("{}: not tried, {}\n", shape.name, why);
        return;
    }
    const support::TempFolder documents;
    const support::TempFolder outside;
    std::optional<support::SmallDisk> disk;
    if (shape.onASmallDisk) disk.emplace(documents.path(), kSmallDiskBytes);
    const Places at{documents, outside, disk ? &*disk : nullptr};
    documents.write("GameData.json", kVeteran);
    drive::Driver game({.documents = documents.path(), .scene = "hostBlank", .seed = 1});
    ASSERT_TRUE(winIsListed(game, kFirstWin, "02.03.45"));
    const std::string user = game.game().data.scoreUserID;
    outside.write("elsewhere.txt", "another program's");

    std::map<std::string, std::string> outsideAfterHarm;
    game.restart([&](host::Desktop& /*platform*/) {
        shape.harm(at);
        outsideAfterHarm = contentsOf(outside);
    });
    const auto told = alertsOf(game);
    if (shape.told != nullptr) {
        EXPECT_THAT(told, Contains(HasSubstr(shape.told)).Times(1));
    } else {
        EXPECT_THAT(told, IsEmpty());
    }
    game.wait(std::chrono::milliseconds(5000));
    EXPECT_EQ(contentsOf(outside), outsideAfterHarm) << "nothing outside the folder changes";

    game.restart([&](host::Desktop& /*platform*/) {
        if (shape.putRight) shape.putRight(at);
    });
    EXPECT_THAT(alertsOf(game), IsEmpty());
    EXPECT_TRUE(winIsListed(game, kNextWin, "01.56.40")) << "the player is registered, and races on the board";
    if (shape.putRight && !shape.onASmallDisk) {
        EXPECT_EQ(game.game().data.scoreUserID, user) << "the player kept its place";
    }
    EXPECT_EQ(contentsOf(outside), outsideAfterHarm);
}

TEST(ScoreDatabase, EachShapeIsToldOnceTouchesNothingOutsideAndTheNextStartListsThePlayer) {
    for (const Shape& shape : kShapes) tryShape(shape);
}

}  // namespace
}  // namespace whole
