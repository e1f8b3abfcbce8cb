#include "engine/engineTest.hpp"
#include "engine/json.hpp"

namespace engine {
namespace {

using namespace std::string_view_literals;

class FilesTest : public EngineTest {
protected:
    const Files& files = runtime().files;
};

TEST_F(FilesTest, WriteReplacesTheWholeFileInItsOwnFolder) {
    ASSERT_TRUE(files.write(Folder::documents, "a/b.bin", "a longer text"));
    ASSERT_TRUE(files.write(Folder::documents, "a/b.bin", "x\0y"sv));
    EXPECT_EQ(files.read(Folder::documents, "a/b.bin"), "x\0y"sv);
    EXPECT_FALSE(files.exists(Folder::temporary, "a/b.bin"));
    EXPECT_FALSE(files.exists(Folder::documents, "a"));
    EXPECT_EQ(files.read(Folder::documents, "a"), std::nullopt);
    EXPECT_TRUE(files.remove(Folder::documents, "a/b.bin"));
    EXPECT_FALSE(files.remove(Folder::documents, "a/b.bin"));
    EXPECT_TRUE(std::filesystem::is_empty(documents / "a"));
}

TEST_F(FilesTest, NamesThatLeaveTheFolderAreRefused) {
    for (const auto name : {""sv, "."sv, ".."sv, "../x"sv, "a/../../x"sv, "/etc/passwd"sv, "a/"sv, "a\0b"sv}) {
        EXPECT_FALSE(files.write(Folder::documents, name, "x")) << name;
        EXPECT_EQ(files.read(Folder::documents, name), std::nullopt) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(documents.path()));
    EXPECT_FALSE(files.write(Folder::resources, "data/new.json", "x"));
}

TEST_F(FilesTest, AFailedSaveIsToldAndLeavesTheOldTable) {
    // The longest name that a file may have leaves no room for its draft's.
    const std::string name = std::string(250, 't') + ".json";
    documents.write(name, R"({"coins":1})");
    EXPECT_FALSE(saveTable(runtime(), name, {{"coins", 2}}));
    EXPECT_THAT(console(), ElementsAre(testing::HasSubstr("File name too long")));
    EXPECT_EQ(documents.read(name), R"({"coins":1})");
}

TEST_F(FilesTest, ARenameTakesNoNameThatIsTakenAndDraftsLeftBehindAreSwept) {
    documents.write("a.json", "a");
    documents.write("b.json", "b");
    EXPECT_FALSE(files.rename(Folder::documents, "a.json", "b.json"));
    EXPECT_TRUE(files.rename(Folder::documents, "a.json", "c.json"));
    EXPECT_TRUE(documents.read("b.json") == "b" && documents.read("c.json") == "a" && !documents.has("a.json"));

    for (const char* name : {"c.json.tmp-12-0", "sub/c.json.tmp-12-1", "c.json.tmp", "c.json.tmp-x"})
        documents.write(name, "");
    files.removeDrafts(Folder::documents);
    EXPECT_FALSE(documents.has("c.json.tmp-12-0"));
    for (const char* name : {"sub/c.json.tmp-12-1", "c.json.tmp", "c.json.tmp-x", "c.json"})
        EXPECT_TRUE(documents.has(name)) << name;
}

TEST_F(FilesTest, AFileThatHoldsNoTableIsKeptAsBad) {
    EXPECT_FALSE(loadTableOrKeepAsBad(runtime(), "t.json"));
    EXPECT_THAT(console(), IsEmpty());
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& content : {std::string("{\"cut\":"), std::string("42"), bottomless}) {
        documents.write("t.json", content);
        EXPECT_FALSE(loadTableOrKeepAsBad(runtime(), "t.json"));
        EXPECT_TRUE(documents.read("t.json.bad") == content);
        EXPECT_FALSE(documents.has("t.json"));
    }
}

TEST(JsonTest, ValuesAreTakenOnlyAsWhatTheyAre) {
    const Json json = *parseJson(R"({"whole": 3.0, "half": 0.5, "big": 2147483648, "huge": 1e300, "text": "3"})");
    EXPECT_EQ(memberAs<int>(json, "whole"), 3);
    EXPECT_EQ(memberAs<std::int64_t>(json, "big"), 2147483648);
    for (const char* key : {"half", "big", "huge", "text", "absent"}) EXPECT_FALSE(memberAs<int>(json, key)) << key;
    EXPECT_FALSE(memberAs<bool>(json, "whole"));
    EXPECT_TRUE(member(member(json, "text"), "deeper").is_null());
    EXPECT_EQ(toText("a\xFF"), "\"a\uFFFD\"");
}

}  // namespace
}  // namespace engine
