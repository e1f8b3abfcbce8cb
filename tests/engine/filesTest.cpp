/*
 * Exercises file access on real temporary folders at three levels: reads and writes by folder and
 * name, KeptFile, which moves content that does not read to a numbered .bad name so that a new
 * file can be begun, and typed look-ups in parsed JSON. The documents helper plants files and
 * shows what is left, apart from the calls being checked. Console lines and alerts show what gets
 * told. Order matters within a KeptFile case, since one read may rename what the next step finds.
 */
#include <sys/stat.h>

#include "engine/engineTest.hpp"
#include "engine/json.hpp"
#include "engine/keptFile.hpp"

namespace engine {
namespace {

using namespace std::string_view_literals;

class FilesTest : public EngineTest {
protected:
    const Files& files = runtime().files;
};

TEST_F(FilesTest, WriteReplacesTheWholeFileInItsOwnFolder) {
    ASSERT_TRUE(files.write(Folder::documents, "a/b.bin", "a longer text"));
    // Shorter than the first text and with a null byte inside, so a tail left from the old content
    // or a cut at the null would show in the next read.
    ASSERT_TRUE(files.write(Folder::documents, "a/b.bin", "x\0y"sv));
    EXPECT_EQ(files.read(Folder::documents, "a/b.bin"), "x\0y"sv);
    EXPECT_FALSE(files.exists(Folder::temporary, "a/b.bin"));
    // A folder does not count as an existing file, and reading it gives nullopt rather than an
    // empty text.
    EXPECT_FALSE(files.exists(Folder::documents, "a"));
    EXPECT_EQ(files.read(Folder::documents, "a"), std::nullopt);
    EXPECT_TRUE(files.remove(Folder::documents, "a/b.bin"));
    EXPECT_FALSE(files.remove(Folder::documents, "a/b.bin"));
    // The subfolder outlives its last file, and its being empty shows that neither write left a
    // draft in it.
    EXPECT_TRUE(std::filesystem::is_empty(documents / "a"));
}

TEST_F(FilesTest, NamesThatLeaveTheFolderAreRefused) {
    // The sv suffix keeps all three characters of "a\0b"; as a C string it would arrive as the
    // acceptable name "a". "a/../../x" starts inside the folder and still ends outside it.
    for (const auto name : {""sv, "."sv, ".."sv, "../x"sv, "a/../../x"sv, "/etc/passwd"sv, "a/"sv, "a\0b"sv}) {
        EXPECT_FALSE(files.write(Folder::documents, name, "x")) << name;
        EXPECT_EQ(files.read(Folder::documents, name), std::nullopt) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(documents.path()));
    // This name stays within its folder, yet nothing can be written under resources.
    EXPECT_FALSE(files.write(Folder::resources, "data/new.json", "x"));
}

TEST_F(FilesTest, AFailedSaveIsToldAndLeavesTheOldTable) {
    // The longest name that a file may have leaves no room for its draft's.
    const std::string name = std::string(250, 't') + ".json";
    // The name has 250 + 5 = 255 characters, so the file itself can exist and the old table can be
    // planted. A draft's longer name cannot.
    documents.write(name, R"({"coins":1})");
    EXPECT_FALSE(saveTable(runtime(), name, {{"coins", 2}}));
    EXPECT_THAT(console(), ElementsAre(testing::HasSubstr("File name too long")));
    EXPECT_EQ(documents.read(name), R"({"coins":1})");
}

TEST_F(FilesTest, ARenameTakesNoNameThatIsTakenAndDraftsLeftBehindAreSwept) {
    documents.write("a.json", "a");
    documents.write("b.json", "b");
    // A plain POSIX rename would replace b.json silently; this one refuses and leaves both files
    // as they were.
    EXPECT_FALSE(files.rename(Folder::documents, "a.json", "b.json"));
    EXPECT_TRUE(files.rename(Folder::documents, "a.json", "c.json"));
    EXPECT_TRUE(documents.read("b.json") == "b" && documents.read("c.json") == "a" && !documents.has("a.json"));

    // The first name alone is swept: it lies directly in the folder and has numbers after ".tmp-".
    // The sweep does not enter subfolders, and a name merely resembling a draft's may be
    // somebody's file.
    for (const char* name : {"c.json.tmp-12-0", "sub/c.json.tmp-12-1", "c.json.tmp", "c.json.tmp-x"})
        documents.write(name, "");
    files.removeDrafts(Folder::documents);
    EXPECT_FALSE(documents.has("c.json.tmp-12-0"));
    for (const char* name : {"sub/c.json.tmp-12-1", "c.json.tmp", "c.json.tmp-x", "c.json"})
        EXPECT_TRUE(documents.has(name)) << name;
}

TEST_F(FilesTest, EachFileThatHoldsNoTableIsKeptUnderANameOfItsOwnWhateverStandsBesideIt) {
    KeptFile file(runtime(), "t.json", 1024);
    // A file that is absent is the normal first start: there is no table, but nothing is reported
    // either.
    EXPECT_FALSE(file.readTable());
    EXPECT_THAT(console(), IsEmpty());
    // Names that this rule never gives, and one so high that the next would leave the numbers it gives.
    documents.write("t.json.bad", "older");
    documents.write("t.json.bad.007", "stray");
    documents.write("t.json.bad.x", "stray");
    documents.write("t.json.bad.999999999", "highest");
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    // "42" and "null" are well-formed JSON and are set aside all the same, because they hold no
    // table. An empty file counts as damaged too, unlike an absent one.
    const std::vector<std::string> damaged{"{\"cut\":", "42", bottomless, "", "\x01", "[", "null"};
    for (const std::string& content : damaged) {
        documents.write("t.json", content);
        EXPECT_FALSE(file.readTable());
        // The damaged file must be gone from its name before the write, or the new table would
        // replace the only copy of it.
        EXPECT_FALSE(documents.has("t.json"));
        EXPECT_TRUE(file.writeTable(Json::array())) << "a new one is begun";
    }
    EXPECT_EQ(documents.read("t.json"), "[]");
    // The highest is numbered 1 again, and only the newest five stay.
    for (int number = 4; number <= 8; ++number) {
        // The old highest became number 1, so the seven damaged contents took 2 to 8 in order:
        // number 4 holds damaged[2], and number 8 holds damaged[6].
        EXPECT_EQ(documents.read("t.json.bad." + std::to_string(number)), damaged[number - 2]) << number;
    }
    for (const char* gone : {"t.json.bad.1", "t.json.bad.2", "t.json.bad.3", "t.json.bad.999999999"}) {
        EXPECT_FALSE(documents.has(gone)) << gone;
    }
    // Names outside the numbering are neither renumbered nor counted among the five that stay.
    for (const char* stray : {"t.json.bad", "t.json.bad.007", "t.json.bad.x"}) EXPECT_TRUE(documents.has(stray));
    EXPECT_THAT(console(), testing::Contains("t.json does not read; it is kept as t.json.bad.8"));
}

TEST_F(FilesTest, OnlyARegularFileIsReadAndOneThatCannotBeIsLeftAlone) {
    // ASSERT_EQ returns from the lambda only, so a failed mkfifo is reported but does not end the
    // case. Opening a pipe that has no writer would normally block, so its kind has to be found
    // out without waiting on it.
    const auto pipe = [&](const std::string& name) { ASSERT_EQ(::mkfifo((documents / name).c_str(), 0600), 0); };
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        std::error_code cause;
    } cases[] = {
        {"pipe.json", pipe, make_error_code(FileError::notRegular)},
        {"folder.json", [&](const std::string& name) { documents.write(name + "/inside", "kept"); },
         std::make_error_code(std::errc::is_a_directory)},
    };
    for (const auto& [name, make, cause] : cases) {
        SCOPED_TRACE(name);
        make(name);
        Status why;
        EXPECT_FALSE(files.read(Folder::documents, name, Files::kNoLimit, why));
        EXPECT_EQ(why.cause, cause);
        EXPECT_FALSE(files.exists(Folder::documents, name));

        KeptFile file(runtime(), name, 1024);
        EXPECT_FALSE(file.readTable());
        // Unlike damaged content, these stay at their name, and inTheWay makes later writes fail
        // instead of replacing them.
        EXPECT_TRUE(file.inTheWay());
        EXPECT_FALSE(file.write("[]")) << "nothing is written over it";
        ASSERT_TRUE(alert());
        EXPECT_THAT(alert()->message, testing::HasSubstr(name + std::string(" cannot be read")));
        // Alerts come one at a time, so one left unanswered would still be showing in the next
        // round of the loop.
        answer(1);
        EXPECT_FALSE(documents.has(name + std::string(".bad.1")));
    }
    EXPECT_EQ(documents.read("folder.json/inside"), "kept");
    EXPECT_TRUE(std::filesystem::is_fifo(documents / "pipe.json"));
}

TEST_F(FilesTest, AFileLargerThanItsKindIsSetAsideUnread) {
    // 2 << 30 is 2,147,483,648 bytes. Growing an empty file to that size writes no content, and
    // the size found under the .bad name shows that the file was moved whole.
    constexpr std::uintmax_t kHuge = 2ULL << 30;
    std::filesystem::resize_file(documents.write("sparse.json", ""), kHuge);
    KeptFile file(runtime(), "sparse.json", 1024);
    EXPECT_FALSE(file.read());
    EXPECT_FALSE(file.inTheWay());
    EXPECT_EQ(std::filesystem::file_size(documents / "sparse.json.bad.1"), kHuge);
    Status why;
    documents.write("small.json", std::string(1025, ' '));
    EXPECT_FALSE(files.read(Folder::documents, "small.json", 1024, why));
    EXPECT_EQ(why.cause, FileError::tooLarge);
    // The limit is inclusive: 1025 bytes are refused at 1024 and read at 1025.
    EXPECT_EQ(files.read(Folder::documents, "small.json", 1025)->size(), 1025U);
}

TEST_F(FilesTest, ALinkInThePlayersFolderIsNeverFollowedButSetAsideAsItIs) {
    const support::TempFolder outside;
    outside.write("table.json", R"({"coins":9})");
    std::filesystem::create_symlink(outside / "table.json", documents / "t.json");
    KeptFile file(runtime(), "t.json", 1024);
    Status why;
    // A peek reports the same obstacle as a read but renames nothing, so it can be used before
    // deciding what to do.
    EXPECT_FALSE(file.peek(why));
    EXPECT_EQ(why.cause, FileError::link);
    EXPECT_TRUE(std::filesystem::is_symlink(documents / "t.json")) << "a look has no side effect";

    EXPECT_FALSE(file.readTable());
    // The link itself is renamed, not its target. The new table then becomes a regular file at the
    // freed name, and the file outside keeps its content.
    EXPECT_TRUE(std::filesystem::is_symlink(documents / "t.json.bad.1"));
    EXPECT_TRUE(file.writeTable(Json::array()));
    EXPECT_EQ(documents.read("t.json"), "[]");
    EXPECT_EQ(outside.read("table.json"), R"({"coins":9})");
    EXPECT_THAT(console(), testing::Contains("t.json is a link, which is not followed, and is not read"));

    // What ships with the game may be linked.
    std::filesystem::create_symlink(outside / "table.json", documents / "shipped.json");
    // The same folder is now given as resources, where a link is followed; the rule depends on the
    // folder's role, not on its path.
    EXPECT_TRUE(files.on({.resources = documents.path()}).read(Folder::resources, "shipped.json"));
}

TEST_F(FilesTest, AFileOpenedInPlaceIsSetAsideWithItsCompanionsAndThoseOfNoFileAreRemoved) {
    KeptFile file(runtime(), "s.db", Files::kNoLimit, {"-wal", "-shm"});
    std::vector<std::string> seen;
    // Makes an opener that plays back the given outcomes, one for each attempt, and records
    // whether the journal lay beside the file at that moment. The list must hold an outcome for
    // each attempt, as front() on an empty vector is undefined.
    const auto opens = [&](std::vector<Opening> outcomes) {
        return [&, outcomes = std::move(outcomes)](const std::filesystem::path& path) mutable {
            seen.push_back(path.filename().string() + (documents.has("s.db-wal") ? " with its journal" : ""));
            Opening next = outcomes.front();
            outcomes.erase(outcomes.begin());
            return next;
        };
    };
    // Companions without their main file belong to an older one. They have to go before the first
    // attempt, or a new database could take up a journal that is not its own.
    documents.write("s.db-wal", "of a file that was set aside");
    documents.write("s.db-shm", "of a file that was set aside");
    EXPECT_TRUE(file.openInPlace(opens({{}}), "Without it"));
    EXPECT_THAT(seen, ElementsAre("s.db"));
    EXPECT_FALSE(documents.has("s.db-shm"));

    documents.write("s.db", "damaged");
    documents.write("s.db-wal", "its journal");
    seen.clear();
    // The first attempt does not read, so the file and its journal are moved away together, and
    // the second attempt starts with neither.
    EXPECT_TRUE(file.openInPlace(opens({{Opening::Outcome::doesNotRead, "not a database"}, {}}), "Without it"));
    EXPECT_THAT(seen, ElementsAre("s.db with its journal", "s.db"));
    EXPECT_EQ(documents.read("s.db.bad.1"), "damaged");
    // The suffix comes after the number, so the pair still matches by name: s.db.bad.1 and
    // s.db.bad.1-wal.
    EXPECT_EQ(documents.read("s.db.bad.1-wal"), "its journal");
    ASSERT_TRUE(alert());
    EXPECT_THAT(alert()->message, testing::HasSubstr("It is kept as s.db.bad.1, and a new one is begun"));
    answer(1);

    documents.write("s.db", "newer");
    // The outcome failed, unlike doesNotRead, does not condemn the content: the file stays in
    // place, no second attempt is made, and the alert joins the given text to the reason.
    EXPECT_FALSE(file.openInPlace(opens({{Opening::Outcome::failed, "it is newer"}}), "Without it"));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message, "Without it: it is newer");
    answer(1);
    EXPECT_FALSE(alert()) << "told once";
    EXPECT_EQ(documents.read("s.db"), "newer");
    EXPECT_FALSE(documents.has("s.db.bad.2"));
}

TEST(JsonTest, ValuesAreTakenOnlyAsWhatTheyAre) {
    // 2147483648 is 2^31, one more than a 32-bit int can hold, so it is refused as int and taken
    // as int64_t. 3.0 is whole and passes as 3, while the text "3" is not converted.
    const Json json = *parseJson(R"({"whole": 3.0, "half": 0.5, "big": 2147483648, "huge": 1e300, "text": "3"})");
    EXPECT_EQ(memberAs<int>(json, "whole"), 3);
    EXPECT_EQ(memberAs<std::int64_t>(json, "big"), 2147483648);
    for (const char* key : {"half", "big", "huge", "text", "absent"}) EXPECT_FALSE(memberAs<int>(json, key)) << key;
    EXPECT_FALSE(memberAs<bool>(json, "whole"));
    // A look-up in something that is no object gives null instead of throwing, so look-ups can be
    // chained and checked once at the end.
    EXPECT_TRUE(member(member(json, "text"), "deeper").is_null());
    // 0xFF can never occur in UTF-8. It is replaced by U+FFFD, so a stray byte does not make
    // writing fail.
    EXPECT_EQ(toText("a\xFF"), "\"a\uFFFD\"");
}

}  // namespace
}  // namespace engine
