/*
 * Adds times to a hiScore table and compares the list in memory, the JSON file and the stage. A
 * time that earns a place leaves the table waiting for a name, and quit() stays false until the
 * name is submitted or the field loses focus. Damaged files and a pipe in place of the file are
 * covered too, and the last test plays the whole scene through a restart.
 */
#include <sys/stat.h>

#include "engine/json.hpp"
#include "online/moduleHiScore.hpp"
#include "online/onlineTest.hpp"
#include "support/testGame.hpp"

namespace online::test {
namespace {

using namespace testing;
using engine::Json;

struct HiScoreTest : Test {
    // Reads the file afresh on each call, so it shows what was saved and not what the table holds.
    // Levels count from 1.
    Json stored(int level, const char* column) const {
        return Json::parse(app.documents.read("best.json"))[level - 1][column];
    }

    support::TestRuntime app;
    hiScore table{app.runtime(), "best", {"Time"}};
};

TEST_F(HiScoreTest, ATimeEntersBehindItsEqualsIfItBeatsTheLastOneShown) {
    const struct {
        double time;
        hiScore::Risk risk;
        Json times;
    } cases[] = {
        {200, {3, true}, {150, 180, 200, 210, 240, 270}}, {1.5, {1, true}, {1.5, 150, 180, 210, 240, 270}},
        {180, {3, true}, {150, 180, 180, 210, 240, 270}}, {270, {}, {150, 180, 210, 240, 270, 270}},
        {999, {}, {150, 180, 210, 240, 270, 999}},
    };
    // The argument is the number of places shown; one more is stored. Five places therefore give
    // six times, and createList(2) gives three.
    table.createList(5);
    // A time of 180 goes behind the 180 already there, to place 3, and 300 drops out. 270 only
    // equals the fifth and last shown, so it gets no place and, like 999, overwrites the hidden
    // sixth.
    for (const auto& [time, risk, times] : cases) {
        SCOPED_TRACE(time);
        // Back to the default times, or each case would build on the one before.
        table.resetData();
        table.addValueField(2, time);
        EXPECT_EQ(table.getRiskPos(), risk);
        EXPECT_EQ(table.quit(), !risk.enable);
        EXPECT_EQ(stored(2, "value"), times);
        EXPECT_EQ(stored(2, "name")[risk.enable ? risk.pos - 1 : 5], "");
        EXPECT_EQ(stored(1, "value"), Json({150, 180, 210, 240, 270, 300}));
    }
    EXPECT_THROW(table.addValueField(4, 10), std::invalid_argument);
}

TEST_F(HiScoreTest, ATimeOfZeroNeverEntersAndAsksNoName) {
    table.createList(2);
    table.addValueField(1, 100);
    // The 100 on level 1 is still waiting for its name here; the zero ends that wait as well.
    table.addValueField(2, 0);
    table.viewList(0, 0, app.stage());
    EXPECT_TRUE(table.quit());
    EXPECT_FALSE(app.runtime().input.focus);

    // Another save, to show that the zero is not lurking in memory either, not even in the hidden
    // place.
    table.addValueField(3, 100);
    EXPECT_EQ(stored(2, "value"), Json({150, 180, 210}));
}

TEST_F(HiScoreTest, TheFileIsLaidOverTheDefaultsAndKeptWhenItDoesNotRead) {
    app.documents.write("best.json", R"([{"name":["Ana",7,"Bo","Cy"],"value":[61]}])");
    table.createList(2);
    using Entry = hiScore::Entry;
    // What the file lacks or has in the wrong type stays at the default: 7 is no name, and just
    // one time is given. The fourth name has no place to go.
    EXPECT_THAT(table.getValue()[1], ElementsAre(Entry{"Ana", 61}, Entry{"Nubrel", 180}, Entry{"Bo", 210}));

    // The second damaged file keeps the first.
    const std::array damaged{R"([{"name":["An)", R"({"name":"Ana"})"};
    // One text does not parse and the other parses but is not a list. Both are set aside under the
    // next free number, and the defaults are stored in their place.
    for (const char* content : damaged) {
        app.documents.write("best.json", content);
        table.createList(2);
        EXPECT_EQ(stored(3, "name"), Json({"Nubrel", "Nubrel", "Nubrel"}));
    }
    EXPECT_EQ(app.documents.read("best.json.bad.1"), damaged[0]);
    EXPECT_EQ(app.documents.read("best.json.bad.2"), damaged[1]);
}

TEST_F(HiScoreTest, APipeInPlaceOfTheFileIsNeitherWaitedOnNorWrittenOver) {
    // Opening a pipe for reading blocks until something writes to it, so the kind of file has to
    // be checked first, or this test would hang.
    ASSERT_EQ(::mkfifo((app.documents / "best.json").c_str(), 0600), 0);
    table.createList(2);
    table.addValueField(1, 100);
    EXPECT_TRUE(std::filesystem::is_fifo(app.documents / "best.json"));
    ASSERT_TRUE(app.alert());
    EXPECT_THAT(app.alert()->message, HasSubstr("best.json cannot be read (not a regular file)"));
    EXPECT_EQ(table.getValue()[1][1].value, 100) << "the table works on, in memory";
}

TEST_F(HiScoreTest, LeavingTheFieldAlsoEndsTheNameAndDestroyClearsTheStage) {
    table.createList(2);
    table.addValueField(1, 65.1);
    table.viewList(0, 0, app.stage());
    // 65.1 seconds are shown as minutes and seconds, 01 and 5.1.
    EXPECT_TRUE(app.shows("01") && app.shows("5.1"));
    app.text("Ana");
    app.runtime().input.focus->releaseFocus();
    EXPECT_TRUE(table.quit());
    table.destroy();
    table.saveGameData();
    EXPECT_THAT(app.tree(), IsEmpty());
    EXPECT_EQ(stored(1, "name")[0], "Ana");
}

TEST(HiScoreScene, TheTypedNameIsCutShownInItsRowAndKept) {
    support::TestGame app({.scene = "hostHiScore"});
    app.finishEffect();
    EXPECT_TRUE(app.shows("Type your name"));
    app.text("Maria da Graça Conção Silva");
    app.submit();
    app.step();
    EXPECT_TRUE(app.shows("Done"));
    EXPECT_FALSE(app.runtime().input.focus);

    app.restart();
    // The name is cut to 18 characters, which take 19 bytes, and the cut falls in front of a whole
    // ç. Sharing its top edge with the 3 puts it in the third row.
    const auto name = app.findText("Maria da Graça Con");
    ASSERT_TRUE(name) << PrintToString(app.texts());
    EXPECT_EQ(name->bounds.top, app.findText("3")->bounds.top);
}

}  // namespace
}  // namespace online::test
