/*
 * Turns HTML into texts and rounded rectangles in a group. The typesetting runs in a child
 * process, which can send back only bytes, so `pack` writes the page there and `unpack` reads it
 * here before `addMark` places each mark. When the child gives nothing, a notice takes the page's
 * place.
 */
#include "host/video/html.hpp"

#include <cstring>

#include "engine/utf8.hpp"
#include "host/video/isolated.hpp"
#include "host/video/typesetter.hpp"

namespace host {
namespace {

// The rest of a longer page is left out.
constexpr std::size_t kMostHtmlBytes = std::size_t{128} << 10;
constexpr double kNoticeMargin = 24;

// Copies the value's bytes as they lie in memory, so it suits only types without pointers. Both
// ends are the same program, so sizes and padding agree.
template <class Plain>
void put(std::string& bytes, const Plain& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string_view takeBytes(std::string_view& bytes, std::size_t count) {
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(taken.size());
    return taken;
}

template <class Plain>
Plain take(std::string_view& bytes) {
    // Input that ends too soon leaves the rest of the value zero.
    Plain value{};
    const std::string_view taken = takeBytes(bytes, sizeof value);
    std::memcpy(&value, taken.data(), taken.size());
    return value;
}

// The height comes first, then for each mark its look, its word's length and the word, with
// nothing between them. The word "Hi" follows a length of 2. `unpack` must read in this very
// order.
std::string pack(const TypesetPage& page) {
    std::string bytes;
    put(bytes, page.height);
    for (const Mark& mark : page.marks) {
        put(bytes, mark.look);
        put(bytes, mark.word.size());
        bytes += mark.word;
    }
    return bytes;
}

TypesetPage unpack(std::string_view bytes) {
    TypesetPage page{.height = take<double>(bytes)};
    // Each round takes at least one byte, so this ends even on bytes that were cut short.
    while (!bytes.empty()) {
        const auto look = take<Mark::Look>(bytes);
        const auto wordBytes = take<std::size_t>(bytes);
        page.marks.push_back({look, std::string(takeBytes(bytes, wordBytes))});
    }
    return page;
}

void addMark(engine::Group& page, const Mark& mark) {
    const Mark::Look& look = mark.look;
    const engine::Placement topLeft{.x = look.box.left, .y = look.box.top, .anchorX = 0, .anchorY = 0};
    // A mark without a word is a plain shape.
    if (mark.word.empty()) {
        page.addRoundedRect(look.box.size(), look.cornerRadius, topLeft, look.color);
    } else {
        page.addText(mark.word, {look.bold ? engine::kSystemFontBold : engine::kSystemFont, look.fontSize, look.color},
                     topLeft);
    }
}

double addNotice(engine::Group& page, double width) {
    const auto notice = page.addText("This page cannot be shown.", {.size = 22, .color = engine::kBlack},
                                     {.x = width / 2, .y = kNoticeMargin, .anchorY = 0});
    // Counts the margin above the text and an equal one below: a text 30 high makes a page of 78.
    return notice->height() + 2 * kNoticeMargin;
}

}  // namespace

// Pages come from the network, and a few lines of nested tables keep litehtml busy for years. It cannot be
// interrupted, so it works in a process of its own.
double layOutHtml(std::string_view html, double width, engine::Group& page) {
    const auto packed = runIsolated([&] {
        return pack(typeset(std::string(engine::utf8::truncate(html, kMostHtmlBytes)), static_cast<int>(width)));
    });
    if (!packed) return addNotice(page, width);
    const TypesetPage typesetPage = unpack(*packed);
    for (const Mark& mark : typesetPage.marks) addMark(page, mark);
    return typesetPage.height;
}

}  // namespace host
