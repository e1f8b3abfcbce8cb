/*
 * Checks the scene that pages through the circuit names and opens the editor for one of them. Each
 * test supplies its own name list and, where needed, a stored page offset, then reads the outcome
 * from the screen, the game data and the documents folder. A page is 640 wide, so the offset
 * divided by 640 and raised by one gives the circuit's number.
 */
#include <gmock/gmock.h>

#include "core/trackFile.hpp"
#include "editor/workshop.hpp"

namespace editor {
namespace {

class LoadMapTest : public testing::Test {
protected:
    void open(std::string_view list, int storedOffset = 0) {
        // The list and the offset must be in place before the scene is entered, as the tests
        // expect them to show after a single step.
        resources.replace("data/json/circuit/list.json", list);
        data.pos.map = storedOffset;
        shop.runtime().scenes.goTo("gameLoadMap");
        shop.step();
    }
    void saveTrack(std::string_view file, std::size_t segments) {
        const core::TrackFile track{.fator = std::vector(segments, 0.0), .speed = std::vector(segments, 0.1)};
        shop.documents.write(file, track.text());
    }

    // Members are built in this order: the shop needs the resources, and the reference needs the
    // shop's game.
    Resources resources;
    Workshop shop{resources};
    core::GameData& data = shop.game.data;
};

TEST_F(LoadMapTest, ACircuitIsMadeWhenItsFileHasMoreThanAThousandSegments) {
    saveTrack("short.json", 1000);
    saveTrack("long.json", 1001);
    shop.documents.write("damaged.json", "{");
    open(R"(["missing", "short", "long", "damaged"])");

    for (const std::string name : {"missing", "short", "long", "damaged"}) {
        EXPECT_TRUE(shop.shows(name)) << name;
        // The file with exactly 1000 segments must show false and the one with 1001 true. A
        // missing or damaged file counts as not made.
        EXPECT_TRUE(shop.shows(name == "long" ? "true" : "false")) << name;
        shop.tapImage("bt_right.png");
        shop.step();
    }
    EXPECT_EQ(shop.documents.read("damaged.json"), "{");
}

TEST_F(LoadMapTest, CreateOpensThePageThatIsBeingSlidToAsTheFingerComesDown) {
    open(R"(["one", "two"])");
    shop.tapImage("bt_right.png");
    EXPECT_LE(shop.findImage("bt_blue.png").value().bounds.right, engine::kContentWidth);
    // A touch that has merely begun is enough. The saved offset of 640 and the file two.json both
    // belong to the second page.
    shop.touch(engine::TouchPhase::began, shop.findText("Create")->anchor);

    EXPECT_EQ(shop.scene(), "gameCreateMap");
    EXPECT_TRUE(shop.documents.has("two.json"));
    EXPECT_THAT(shop.documents.read("GameData.json"), testing::ContainsRegex("\"map\": ?640"));
}

TEST_F(LoadMapTest, AnOffsetBeyondTheListIsClamped) {
    // An offset of 40 pages is cut to 640, the last page of a list of two, which selects circuit
    // 2.
    open(R"(["one", "two"])", 40 * 640);
    EXPECT_TRUE(shop.shows("two"));
    EXPECT_EQ(data.pos.map, 640);
    EXPECT_EQ(data.mapSelected, 2);

    data.mapSelected = 41;
    shop.runtime().scenes.goTo("gameCreateMap");
    EXPECT_TRUE(shop.documents.has("two.json"));
}

TEST_F(LoadMapTest, WithNoNamesThereIsNoPageAndNoWayIntoTheEditor) {
    // An empty list, JSON that is not a list and a text cut short are handled alike.
    for (const char* list : {"[]", "{}", "[\"cut"}) {
        SCOPED_TRACE(list);
        open(list, 1280);
        shop.tapImage("bt_left.png");
        shop.tapText("Create");
        EXPECT_EQ(shop.scene(), "gameLoadMap");
        EXPECT_FALSE(shop.shows("nome pista"));
        // With no page to clamp to, the stored offset is left as it was.
        EXPECT_EQ(data.pos.map, 1280);

        // Entering the editor directly, without the button, leads back to the list as well.
        shop.runtime().scenes.goTo("gameCreateMap");
        EXPECT_EQ(shop.scene(), "gameLoadMap");
    }
}

}  // namespace
}  // namespace editor
