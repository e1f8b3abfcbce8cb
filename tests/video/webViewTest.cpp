/*
 * Feeds HTML strings to a web view on a test runtime's stage and checks what it builds from them:
 * the view's object tree is walked for its text objects, whose words, style and bounds stand for
 * the page. One fixture holds the runtime and the view, and its helpers gather the texts afresh at
 * each call, so they reflect the latest page shown.
 */
#include <gmock/gmock.h>

#include "engine/webView.hpp"
#include "support/mutate.hpp"
#include "support/testRuntime.hpp"

namespace {

using namespace engine;

constexpr const char* kNotice = "This page cannot be shown.";
constexpr const char* kPage = R"(<!DOCTYPE html><html><head><title>Unseen</title><script>unseen()</script>
<style>h1 { font-size: 40px; border-bottom: 5px solid #fb0 } p > b:first-child { color: rgb(255, 0, 0) }</style></head>
<body><h1>Privacy</h1><p><b>Caf&eacute;</b> &amp; <a href="x">link</a></p><ul><li>item</li></ul>
<table><tr><td colspan="2" style="width: 50%; float: left">cell</td></tr></table></body></html>)";

std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

// Goes depth first in child order, so the last text found is the last in the tree. The kind is
// checked before each downcast; the pointers stay owned by the tree.
void collectTexts(const Object& object, std::vector<const Text*>& texts) {
    if (object.kind() == Kind::text) texts.push_back(&static_cast<const Text&>(object));
    if (object.kind() != Kind::group) return;
    for (const auto& child : static_cast<const Group&>(object).children()) collectTexts(*child, texts);
}

class WebPage : public testing::Test {
protected:
    WebPage() { view->moveTo({150, 200}); }

    std::vector<const Text*> texts() const {
        std::vector<const Text*> found;
        collectTexts(*view, found);
        return found;
    }

    std::vector<std::string> words() const {
        std::vector<std::string> found;
        for (const Text* text : texts()) found.push_back(text->text());
        return found;
    }

    // Must be declared first: the two members below are initialised from it.
    support::TestRuntime test;
    Input& input = test.runtime().input;
    Handle<WebView> view = test.stage().add<WebView>(Size{300, 400});
};

TEST_F(WebPage, ShowsTheBodyInThePagesOwnStyle) {
    view->showHtml(kPage);
    ASSERT_THAT(words(), testing::UnorderedElementsAre("Privacy", "Café", "&", "link", "item", "cell"));
    for (const Text* text : texts()) {
        // Comparing two truths checks both ways: the heading has size 40, and no other text does.
        EXPECT_EQ(text->style().size == 40, text->text() == "Privacy");
        EXPECT_EQ((text->style().color == Color{1, 0, 0}), text->text() == "Café");
    }
}

TEST_F(WebPage, WrapsAndScrollsNoFurtherThanItsEnds) {
    view->showHtml(repeated("word ", 300));
    for (const Text* text : texts()) ASSERT_LE(text->bounds().right, 300);

    // The finger rises by 300 - 180 = 120 and moves 350 sideways; only the rise shows in the
    // scroll.
    input.touch(TouchPhase::began, {150, 300});
    input.touch(TouchPhase::moved, {500, 180});
    input.touch(TouchPhase::ended, {500, 180});
    EXPECT_EQ(view->scroll(), 120);
    input.wheel.emit(1e6);
    // At the far end the last text's bottom lies between 370 and 400, within the view's height of
    // 400.
    EXPECT_NEAR(texts().back()->bounds().bottom, 385, 15);
    input.wheel.emit(-1e6);
    EXPECT_EQ(view->scroll(), 0);
}

TEST_F(WebPage, OutlivesHostilePages) {
    for (const std::string& page : {repeated("<table><tr><td>a b", 60), repeated("<div>", 100'000) + "deep",
                                    repeated("word ", 800'000), std::string("<p style='font-size:1e30px'>big")}) {
        view->showHtml(page);
        EXPECT_LE(texts().size(), 20'000U);
        EXPECT_TRUE(test.runtime().savePng(*view, "page.png"));
    }
    // The loop accepts a page or the notice; this pins the nested tables to the notice alone.
    view->showHtml(repeated("<table><tr><td>a b", 60));
    EXPECT_THAT(words(), testing::ElementsAre(kNotice));
}

TEST_F(WebPage, ShowsNearlyEveryDamagedPage) {
    support::Mutator mutator(1);
    const int rounds = support::rounds("VELGRIN_HTML_ROUNDS", 60);
    int refused = 0;
    for (int round = 0; round < rounds; ++round) {
        view->showHtml(mutator.bytes(kPage));
        refused += words() == std::vector<std::string>{kNotice};
        test.platform().graphics().draw(test.runtime());
        test.runtime().step();
    }
    // With 60 rounds at most 3 may be refused; below 20 the division gives 0, so none may.
    EXPECT_LE(refused, rounds / 20);
}

}  // namespace
