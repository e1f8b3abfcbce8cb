/*
 * Builds screens from JSON descriptions written by the tests themselves, and checks the layout,
 * the slide-in, the links and the error messages. description() makes two objects and applies a
 * patch to the second; build() writes the result to main.json and creates the screen from it. The
 * first object has neither caption nor link, so it also shows what those empty fields do. The last
 * test feeds in damaged descriptions, which must either work or be refused with a DataError.
 */
#include <gmock/gmock.h>

#include "engine/json.hpp"
#include "kit/moduleScreenMaker.hpp"
#include "support/mutate.hpp"
#include "support/testRuntime.hpp"

namespace {

using engine::Json;
using engine::Vec2;

/// Resources of the test's own: one picture, 512 by 88.
struct Resources {
    Resources() {
        std::filesystem::create_directory(resources / "data");
        std::filesystem::copy_file("data/graphic/kit/fish.png", resources / "data/b.png");
    }

    const support::TempFolder resources;
};

// Resources stands before TestRuntime because bases are built in order: the folder must exist
// before the runtime is given its path.
class ScreenMaker : public testing::Test, public Resources, public support::TestRuntime {
protected:
    ScreenMaker() : TestRuntime({.resources = resources.path()}) {}

    /// A description of two objects, the second of them changed by a JSON merge patch.
    static std::string description(std::string_view patch) {
        const Json plain{{"imageName", "data/b.png"}, {"posX", "40"}, {"posY", "center"}, {"text", ""}, {"linkTo", ""}};
        Json button = Json::parse(R"({"imageName": "data/b.png", "posX": "center", "posY": 100, "text": "GO",
            "fontPath": "system", "fontSize": 30, "fontColor": "255, 0,0", "linkTo": "next", "linkParams": ""})");
        // A null in a merge patch removes the key, which is how the fault cases make a field go
        // missing.
        button.merge_patch(Json::parse(patch));
        return Json{{"objects", {plain, button}}}.dump();
    }
    void build(const std::string& text) {
        // The old screen goes first, and the file is in place before the constructor, which reads
        // it.
        screen.reset();
        resources.write("data/json/menus/main.json", text);
        screen.emplace(runtime(), "main", "menus").Create(stage());
    }

    std::optional<kit::ScreenManager> screen;
};

TEST_F(ScreenMaker, APictureAndItsCaptionSlideInTogether) {
    // A start lies just off the 640 by 960 screen, by the picture's size plus 10: -98 is -(88 +
    // 10), and 1162 is 640 + 512 + 10. An unknown effect starts at the target itself.
    const std::pair<std::string, Vec2> starts[] = {{"up-down", {320, -98}},
                                                   {"down-up", {320, 1058}},
                                                   {"left-right", {-522, 100}},
                                                   {"right-left", {1162, 100}},
                                                   {"sideways", {320, 100}}};
    for (const auto& [effect, start] : starts) {
        build(description(R"({"EasingTimer": "800", "EasingEffect": ")" + effect + "\"}"));
        EXPECT_EQ(tree()[1].anchor, start) << effect;
        wait(400ms);
        // Halfway through the 800 ms the slide is halfway along; from above, (-98 + 100) / 2 puts
        // the caption at y = 1.
        EXPECT_EQ(findText("GO")->anchor, (start + Vec2{320, 100}) * 0.5) << effect;
        wait(400ms);
        EXPECT_EQ(tree()[1].anchor, (Vec2{320, 100})) << effect;
    }
    // Two pictures and one caption: an empty text creates no object.
    ASSERT_EQ(tree().size(), 3u);
    EXPECT_EQ(tree()[0].anchor, (Vec2{40, 480}));
    EXPECT_EQ(dynamic_cast<engine::Text&>(*tree()[2].object).style().color, (engine::Color{1, 0, 0}));

    screen->Destroy();
    // A destroyed screen stays empty when created again.
    screen->Create(stage());
    EXPECT_FALSE(screen->CanRedirect().waiting);
    EXPECT_TRUE(tree().empty());
}

TEST_F(ScreenMaker, ALinkIsHandedOverOnceWithOnePairAtMost) {
    // Just one pair of name and value is taken; two pairs, or a name alone, give no parameters,
    // but the link still works.
    const std::pair<std::string, std::map<std::string, std::string>> cases[] = {
        {"(level:3)", {{"level", "3"}}}, {"(a:1,b:2)", {}}, {"(level)", {}}, {"", {}}};
    for (const auto& [written, parameters] : cases) {
        build(description(R"({"linkParams": ")" + written + "\"}"));
        // The first object has an empty "linkTo", so tapping it leads nowhere.
        tap({40, 480});
        EXPECT_FALSE(screen->CanRedirect().waiting);
        tap({320, 100});
        const auto link = screen->CanRedirect();
        EXPECT_EQ(link.scene, "next");
        // Buttons are numbered from 1 in the order of the description.
        EXPECT_EQ(screen->btId(), 2);
        EXPECT_EQ(link.parameters, parameters) << written;
        // Reading the link clears it, so a scene change cannot be set off twice.
        EXPECT_FALSE(screen->CanRedirect().waiting);
    }
}

TEST_F(ScreenMaker, AFaultNamesTheFileTheObjectAndTheKey) {
    const std::pair<std::string, std::string> cases[] = {
        {"{", "the file is not valid JSON"},
        {"[]", R"("objects" is missing)"},
        {R"({"objects": [7]})", R"(object 1: "imageName" is missing)"},
        {description(R"({"linkTo": null})"), R"(object 2: "linkTo" is missing)"},
        {description(R"({"fontSize": null})"), R"(object 2: "fontSize" is missing)"},
        {description(R"({"posX": "left"})"), R"(object 2: "posX" must be a number)"},
        {description(R"({"fontColor": "1,2"})"), R"(object 2: "fontColor" must be three numbers)"},
        {description(R"({"EasingEffect": "up-down", "EasingTimer": 1e300})"), R"(object 2: "EasingTimer" must be)"},
    };
    const auto fails = [](const std::string& message) {
        return testing::ThrowsMessage<engine::DataError>(testing::StartsWith(message));
    };
    // Only the beginning of the message is compared, so further detail may follow.
    for (const auto& c : cases) EXPECT_THAT([&] { build(c.first); }, fails("data/json/menus/main.json: " + c.second));
    EXPECT_THAT([&] { kit::ScreenManager(runtime(), "none", "menus"); }, fails("data/json/menus/none.json: "));
}

TEST_F(ScreenMaker, ADamagedDescriptionIsBuiltOrRefused) {
    const std::string sound = description(R"({"EasingEffect": "up-down", "EasingTimer": 100})");
    // The fixed seed makes a failing round repeatable.
    support::Mutator mutator(1);
    for (int round = support::rounds("VELGRIN_MUTATIONS", 300); round > 0; --round) {
        try {
            build(mutator.jsonOrBytes(sound));
        } catch (const engine::DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("main.json"));
        }
        // Runs after a refusal too: whatever was left on the stage must bear a frame and a tap.
        step();
        tap({320, 100});
    }
}

}  // namespace
