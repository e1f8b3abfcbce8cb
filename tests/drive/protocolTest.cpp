/*
 * Sends JSON request lines to a running game and checks the answers as well as what the game then
 * holds. The ask method passes a line to respond and parses what comes back, so a malformed answer
 * throws and fails the test. The tests mix such requests with direct calls on the same runtime,
 * which lets them prepare a state that a request must report or change. They start from a blank
 * scene that has already run ten frames.
 */
#include <gmock/gmock.h>

#include "drive/protocol.hpp"
#include "engine/json.hpp"
#include "engine/textField.hpp"
#include "support/mutate.hpp"
#include "support/testGame.hpp"

namespace drive {
namespace {

using engine::Json;
using testing::ElementsAre;

class ProtocolTest : public testing::Test, public support::TestGame {
protected:
    // These ten frames are the base of the frame numbers below: five more make 15, and a refused
    // request must leave 10.
    ProtocolTest() : TestGame({.scene = "hostBlank"}) { ask(R"({"do":"step","frames":10})"); }

    Json ask(std::string_view line) { return Json::parse(respond(*this, line)); }
    engine::Group& view() { return runtime().scenes.current()->view(); }
};

TEST_F(ProtocolTest, EveryAnswerTellsTheStateAndWhatIsNew) {
    // The byte FF cannot occur in UTF-8 and JSON text must be valid Unicode, so the answer has to
    // carry the replacement character U+FFFD in its place.
    runtime().console.print("h\xFFi");
    runtime().device.vibrate("impact");
    runtime().device.openUrl("https://a.example");
    runtime().alerts.show({"Title", "Sure?", {"No", "Yes"}}, [&](int button) {
        // Buttons count from 1, so 2 is "Yes", the second label.
        if (button == 2) runtime().requestExit();
    });
    EXPECT_EQ(ask(R"({"do":"step","frames":5})"), R"({
        "ok": true, "frame": 15, "scene": "hostBlank", "exited": false, "console": ["h\uFFFDi"],
        "alert": {"title": "Title", "message": "Sure?", "buttons": ["No", "Yes"]},
        "events": [{"kind": "vibrate", "type": "impact"}, {"kind": "openUrl", "url": "https://a.example"}]})"_json);
    ask(R"({"do":"answer","button":2})");
    // The game has exited, so this step leaves the frame at 15. Console and events are empty
    // because an answer holds just what came since the one before.
    EXPECT_EQ(ask(R"({"do":"step"})"), R"({
        "ok": true, "frame": 15, "scene": "hostBlank", "exited": true, "console": [], "alert": null, "events": []})"_json);
}

TEST_F(ProtocolTest, TheTreeGivesWhatIsShownInContentPoints) {
    // For the first rectangle, x is 100 + 2 * 5 = 110. Its left edge is anchored there and its
    // width doubles to 20, so it ends at 130. The doubled height of 40 is centred on 200, giving
    // 180 to 220, and the alphas multiply to 0.25.
    const auto group = view().addGroup({.x = 100, .y = 200, .scale = 2, .alpha = 0.5});
    group->addRect({10, 20}, {.x = 5, .anchorX = 0, .alpha = 0.5});
    // The rectangle in the hidden group and the one with alpha 0 are left out of the tree, which
    // is why the sprite has index 1 below.
    group->addGroup({.visible = false})->addRect({1, 1});
    group->addRect({1, 1}, {.alpha = 0});
    group->addSprite(engine::Sheet::grid(runtime(), "data/none.png", {4, 4}, 3))->setFrame(2);
    group->addText("hi", {}, {.rotation = 30});

    const Json objects = ask(R"({"do":"tree"})")["objects"];
    EXPECT_EQ(
        objects[0],
        R"({"kind": "rect", "x": 110, "y": 200, "bounds": [110, 180, 130, 220], "rotation": 0, "alpha": 0.25})"_json);
    EXPECT_EQ(objects[1]["image"], "data/none.png");
    EXPECT_EQ(objects[1]["frame"], 2);
    EXPECT_EQ(objects[2]["text"], "hi");
    EXPECT_EQ(objects[2]["rotation"], 30);
}

TEST_F(ProtocolTest, TouchesKeysAndTextReachTheGameAtOnce) {
    std::vector<std::string> heard;
    engine::Scene& scene = *runtime().scenes.current();
    scene.onTouch([&](const engine::TouchEvent& touch) {
        // A cancelled touch counts as no longer held, so the second entry says false.
        heard.push_back(fmt::format("{} {} {} {}", touch.id, touch.held(), touch.position.x, touch.position.y));
    });
    scene.onKey([&](const engine::KeyEvent& key) { heard.push_back(key.released("back") ? "back" : "other"); });
    ask(R"({"do":"touch","phase":"began","x":320,"y":480.5,"id":7})");
    ask(R"({"do":"touch","phase":"cancelled","x":321,"y":480,"id":7})");
    ask(R"({"do":"key","name":"back","phase":"up"})");

    const auto field = view().add<engine::TextField>(engine::Size{200, 40}, engine::TextStyle{});
    scene.listen(field->submitted, [&] { heard.push_back(field->text()); });
    // Text goes to the field that has the focus. Without one, the text and submit requests are
    // refused, as the test of bad requests shows.
    field->takeFocus();
    ask(R"({"do":"text","value":"Ana"})");
    ask(R"({"do":"submit"})");
    EXPECT_THAT(heard, ElementsAre("7 true 320 480.5", "7 false 321 480", "back", "Ana"));
}

TEST_F(ProtocolTest, GotoChoosesTheCircuitAndShotWritesTheFrame) {
    EXPECT_EQ(ask(R"({"do":"goto","scene":"hostShowcase","circuit":3})")["scene"], "hostShowcase");
    EXPECT_EQ(ask(R"({"do":"record"})")["record"]["mapSelected"], 3);

    EXPECT_EQ(ask(Json{{"do", "shot"}, {"path", documents / "a.png"}}.dump())["ok"], true);
    // A PNG has an 8-byte signature and a 4-byte length before the name IHDR, so the name starts
    // at byte 12, followed by width and height with the high byte first. Here 0x0280 is 640 and
    // 0x03C0 is 960. The explicit length 12 is needed because the literal contains zero bytes.
    const std::string widthAndHeight("IHDR\0\0\x02\x80\0\0\x03\xC0", 12);
    EXPECT_EQ(documents.read("a.png").substr(12, 12), widthAndHeight);
}

TEST_F(ProtocolTest, ABadRequestIsRefusedAndChangesNothing) {
    // The list covers broken JSON, wrong types, missing fields and numbers out of range, and also
    // requests that are well formed but do not fit the present state, such as an answer when no
    // alert is open.
    for (const char* request : {
             "",
             "{\"do\":",
             "[]",
             "{}",
             R"({"do":"fly"})",
             R"({"do":"step","frames":-1})",
             R"({"do":"step","frames":1.5})",
             R"({"do":"step","frames":1e30})",
             R"({"do":"step","wait":"no"})",
             R"({"do":"touch","phase":"began","x":1})",
             R"({"do":"touch","phase":"poked","x":1,"y":1})",
             R"({"do":"touch","phase":"began","x":1e300,"y":1})",
             R"({"do":"key","name":5,"phase":"up"})",
             R"({"do":"text","value":"no field"})",
             R"({"do":"submit"})",
             R"({"do":"answer","button":1})",
             R"({"do":"online"})",
             R"({"do":"goto","scene":"nowhere"})",
             R"({"do":"goto","scene":"hostShowcase","circuit":0})",
             R"({"do":"goto","scene":"hostShowcase","circuit":67})",
             R"({"do":"shot","path":"/no/such/folder/a.png"})",
         }) {
        Json answer = ask(request);
        EXPECT_EQ(answer["ok"], false) << request;
        EXPECT_TRUE(answer["error"].is_string()) << request;
        // The same game serves the whole list, so a request that changed something would also show
        // in the checks after it.
        EXPECT_EQ(answer["frame"], 10) << request;
        EXPECT_EQ(answer["scene"], "hostBlank") << request;
    }
}

TEST_F(ProtocolTest, AnyDamagedRequestGetsAnAnswer) {
    constexpr std::array kRequests{R"({"do":"touch","phase":"began","x":320,"y":480,"id":1})",
                                   R"({"do":"key","name":"back","phase":"up"})", R"({"do":"answer","button":1})",
                                   R"({"do":"goto","scene":"hostBlank","circuit":3})"};
    support::Mutator mutator(1);
    for (int round = support::rounds("VELGRIN_ROUNDS", 500); round > 0; --round) {
        // A mutated request may still be valid, so either value of ok is accepted. What counts is
        // that respond returns parseable JSON and does not throw.
        EXPECT_TRUE(ask(mutator.jsonOrBytes(mutator.pick(kRequests)))["ok"].is_boolean());
    }
}

TEST_F(ProtocolTest, ARestartFindsWhatWasSaved) {
    game().data.money = 5;
    game().SaveGameData();
    // The 6 is set after saving and exists in memory alone, so reading 5 after the restart shows
    // that the value came from the file.
    game().data.money = 6;
    restart();
    // The frame count begins again at 0, since the ten steps of the fixture's constructor are not
    // repeated.
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(game().data.money, 5);
}

}  // namespace
}  // namespace drive
