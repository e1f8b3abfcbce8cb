/*
 * Drives the circuit editor through taps and keys, then compares its status line and drawn dots
 * with the files it writes. The fixture opens the editor scene and reads the track back from the
 * documents folder, so what is checked is the saved result and not the editor's memory. One test
 * goes the whole way, from tracing a circuit through saving and loading it to racing on it. The
 * later ones put damaged or unreadable files in the track's place and check that their content
 * survives.
 */
#include <numeric>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/trackFile.hpp"
#include "editor/workshop.hpp"
#include "pilot/pilot.hpp"
#include "support/smallDisk.hpp"
#include "support/testGame.hpp"

namespace editor {
namespace {

using engine::KeyPhase;
using testing::Contains;
using testing::HasSubstr;

constexpr const char* kTrack = "Clover Park.json";
constexpr const char* kThumbnail = "Clover Park.png";
constexpr engine::Millis kTwoMinutes = 120'000ms;

class CreateMapTest : public testing::Test, public support::TestGame {
protected:
    CreateMapTest() : TestGame({.scene = "hostBlank"}) {}

    void open() {
        goTo("gameCreateMap");
        finishEffect();
        step();
    }
    // While AUTO is on, a held key acts once a frame, so the frame count is also the number of
    // segments traced or degrees turned.
    void hold(const std::string& name, int frames) {
        key(name, KeyPhase::down);
        step(frames);
        key(name, KeyPhase::up);
    }
    /// Its box lies to the right of its label.
    void toggle(std::string_view label) {
        tap({findText(label)->bounds.right + 45, 80});
        step();
    }
    // The step comes first so that the line is drawn again after the last key.
    bool showsStatus(int segments, int angle) {
        step();
        return shows(fmt::format("CREATE MAP  seg: {}  init angle: {}", segments, angle));
    }
    auto dotsOnScreen(double radius) {
        // The radius tells the two kinds of dots apart, and a dot whose anchor is not right of the
        // left edge is left out of the count.
        return std::ranges::count_if(tree(), [radius](const drive::Shown& shown) {
            return shown.kind == "circle" && shown.object->width() == 2 * radius && shown.anchor.x > 0;
        });
    }
    core::TrackFile saved() { return core::TrackFile::load(runtime().files, engine::Folder::documents, kTrack); }
};

TEST_F(CreateMapTest, ATracedCircuitIsSavedLoadedUnchangedAndRaced) {
    open();
    EXPECT_EQ(saved(), core::TrackFile{});
    tap({250, 400});
    hold("r", 10);
    // Fuel goes by the length: a much shorter lap would not get enough to gather speed.
    for (int half = 0; half < 2; ++half) {
        // Each half is 2640 straight segments and 360 curved ones, so two halves make 6000. Twenty
        // presses of right give a turn of 0.5 degrees a segment, and 360 of those turn by 180. The
        // key 0 sets the turn back to straight for the next half.
        hold("space", 2640);
        for (int i = 0; i < 20; ++i) press("right");
        hold("space", 360);
        press("0");
    }
    press("s");
    const core::TrackFile track = saved();
    ASSERT_EQ(track.points(), 6000);
    EXPECT_EQ((engine::Vec2{track.x, track.y}), (engine::Vec2{250, 400}));
    EXPECT_EQ(track.angle, 10);
    // The two half turns add up to 360 degrees, so the lap ends with the heading it began with.
    // The tolerance allows for rounding in a sum of 6000 numbers.
    EXPECT_NEAR(std::accumulate(track.fator.begin(), track.fator.end(), 0.0), 360, 1e-6);
    EXPECT_THAT(track.speed, testing::Each(0.1));
    EXPECT_TRUE(documents.read(kThumbnail).starts_with("\x89PNG"));

    const std::string text = documents.read(kTrack);
    restart();
    open();
    EXPECT_TRUE(showsStatus(6000, 10));
    // With the file gone, the text compared next can come only from what the editor loaded when it
    // opened.
    std::filesystem::remove(documents / kTrack);
    press("s");
    EXPECT_EQ(documents.read(kTrack), text);

    const Resources resources;
    // The traced file takes the place of a shipped circuit in a folder of links, so the race runs
    // on it while the shipped data stays as it is.
    resources.replace(game().catalogue.circuits[1].trackFile(), text);
    Workshop race(resources);
    pilot::chooseCarFor(race.game, 1);
    race.runtime().scenes.goTo("gamePlay");
    ASSERT_TRUE(pilot::Pilot(race).driveToEnd());
    EXPECT_TRUE(race.game.data.finish.win);
    // The shipped circuit of that name is twice as long.
    EXPECT_LT(race.game.data.score, engine::framesFor(45'000ms));
}

TEST_F(CreateMapTest, AutoRepeatsOneHeldKeyUntilAnyKeyIsLetGo) {
    open();
    key("deleteForward", KeyPhase::down);
    key("space", KeyPhase::down);
    step(10);
    // The repeat follows the key that went down last, here space, and gives ten segments. Letting
    // go of left ends it although space is still down, so the count stays at 10.
    press("left");
    EXPECT_TRUE(showsStatus(10, 0));
    hold("deleteForward", 3);
    EXPECT_TRUE(showsStatus(7, 0));

    // With AUTO off, a hold of ten frames acts once: 7 segments become 8 and the angle goes from 0
    // to 1.
    toggle("AUTO");
    hold("space", 10);
    hold("r", 10);
    EXPECT_TRUE(showsStatus(8, 1));

    // Now r turns the picture by one degree and the start angle stays at 1. The key d removes the
    // segments but keeps that angle.
    toggle("Rotate Image");
    press("r");
    press("d");
    EXPECT_TRUE(showsStatus(0, 1));
    EXPECT_NEAR(findImage(kThumbnail)->rotation, 1, 1e-6);
}

TEST_F(CreateMapTest, TheTrailAndThePreviewShowAtMostAThousandDots) {
    open();
    tap({100, 400});
    tap({630, 115});
    hold("space", 50);
    hold("up", 5);
    hold("down", 200);
    EXPECT_EQ(dotsOnScreen(5), 49);
    EXPECT_EQ(dotsOnScreen(3), 800);

    hold("space", 1000);
    hold("down", 900);
    // By now 1050 segments have been traced, so the count of 1000 is the limit at work.
    EXPECT_EQ(dotsOnScreen(5), 1000);
    EXPECT_EQ(dotsOnScreen(3), 1);
    press("s");
    // The start is still where the first tap put it; the tap at 630 did not move it.
    EXPECT_EQ(saved().x, 100);
}

TEST_F(CreateMapTest, AutosaveRunsEveryTwoMinutesUntilItIsSwitchedOffAndLeavingDoesNotSave) {
    open();
    press("p");
    press("s");
    press("s");
    EXPECT_FALSE(documents.has(kThumbnail));
    hold("space", 5);
    EXPECT_EQ(saved().points(), 0);
    // Takes the lines printed so far, so that the count below covers the wait alone.
    console();
    wait(kTwoMinutes);
    EXPECT_EQ(saved().points(), 5);
    EXPECT_THAT(console(), Contains("---> in 2 minut").Times(1));

    // Five more segments make ten in the editor, but the file must still hold 5 after another two
    // minutes and after leaving the scene.
    toggle("AUTOSAVE");
    hold("space", 5);
    wait(kTwoMinutes);
    tapImage("btBack.png");
    EXPECT_EQ(scene(), "gameLoadMap");
    EXPECT_EQ(saved().points(), 5);
}

TEST_F(CreateMapTest, LoadingTakesNumbersAsTextAndKeepsWhatTheFileLacks) {
    open();
    tap({250, 400});
    documents.write(kTrack, R"({"x":"30","angle":"45","fator":[1],"speed":[2]})");
    press("l");
    press("s");
    // The file has no y, so the 400 of the earlier tap remains, while the texts "30" and "45" are
    // read as numbers.
    EXPECT_EQ(saved(), (core::TrackFile{30, 400, 45, {1}, {2}}));
}

TEST_F(CreateMapTest, EachTrackFileThatDoesNotReadIsKeptUnderANameOfItsOwn) {
    // These are a text cut short, two lists of unequal length, valid JSON of the wrong kind and an
    // empty file.
    const std::array damaged{R"({"fator":[0,0)", R"({"fator":[0,0],"speed":[0.1]})", "[]", ""};
    for (int number = 1; const char* content : damaged) {
        SCOPED_TRACE(content);
        documents.write(kTrack, content);
        open();
        const std::string keptAs = "Clover Park.json.bad." + std::to_string(number++);
        EXPECT_THAT(console(), Contains(HasSubstr(keptAs)));
        EXPECT_EQ(saved(), core::TrackFile{});
    }
    // Reading the copies back after the last round shows that no later one has overwritten an
    // earlier one.
    for (int number = 1; const char* content : damaged) {
        EXPECT_EQ(documents.read("Clover Park.json.bad." + std::to_string(number++)), content);
    }
}

TEST_F(CreateMapTest, ATrackFileThatCannotBeReadIsLeftAndNoEmptyCircuitIsSavedThere) {
    // Opening a pipe for reading normally waits until someone writes to it, so an editor that
    // simply opened the track would hang here.
    const auto pipe = [&] { ASSERT_EQ(::mkfifo((documents / kTrack).c_str(), 0600), 0); };
    // Writing a file below the track's name makes that name a folder.
    const auto folder = [&] { documents.write(std::string(kTrack) + "/inside", "kept"); };
    for (const std::function<void()>& make : {std::function<void()>(pipe), std::function<void()>(folder)}) {
        make();
        open();
        ASSERT_TRUE(alert());
        EXPECT_THAT(alert()->message, HasSubstr("Clover Park.json cannot be read"));
        answer(1);
        press("space");
        press("s");
        EXPECT_THAT(console(), Contains(HasSubstr("a file that cannot be read is in the way")));
        EXPECT_FALSE(documents.has("Clover Park.json.bad.1"));
        goTo("hostBlank");
        // Neither the refused save nor leaving the scene may have put a regular file in the place
        // of the pipe or folder.
        EXPECT_FALSE(std::filesystem::is_regular_file(documents / kTrack));
        std::filesystem::remove_all(documents / kTrack);
    }
}

TEST_F(CreateMapTest, ADamagedFileThatCannotBeSetAsideIsNotOverwritten) {
    if (const std::string why = support::SmallDisk::whyNot(); !why.empty()) GTEST_SKIP() << why;
    const support::SmallDisk disk(documents.path());
    // The damaged file has to be written while the disk still accepts it. After that the editor
    // can neither rename it nor save, and must leave its content alone.
    documents.write(kTrack, "{");
    disk.setReadOnly(true);
    open();
    EXPECT_EQ(documents.read(kTrack), "{");
    EXPECT_THAT(console(), Contains(HasSubstr("Could not save")));
    disk.setReadOnly(false);
}

}  // namespace
}  // namespace editor
