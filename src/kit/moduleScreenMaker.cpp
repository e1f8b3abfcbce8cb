/*
 * Turns a list of described objects into pictures with captions, some of which slide in from an
 * edge. Touching a linked picture copies its link, parameters and number into the manager, where
 * they wait until the owner polls for them. Polling clears the link but keeps the raw parameters,
 * so a second poll reports nothing waiting. The touch handlers refer to the list itself, which
 * therefore has to outlive the drawn layer.
 */
#include "kit/moduleScreenMaker.hpp"

#include <utility>

#include "core/functions/texts.hpp"
#include "engine/runtime.hpp"

namespace kit {
namespace {

using engine::Vec2;

constexpr double kOffScreenGap = 10;

Vec2 startOfSlide(const ScreenObject& object, engine::Size picture) {
    const auto [x, y] = object.position;
    // The whole picture plus a gap lies outside: one 100 wide that comes from the left starts at x
    // = -110. The other coordinate is already the final one, so the slide runs straight.
    const Vec2 beyond{picture.width + kOffScreenGap, picture.height + kOffScreenGap};
    switch (object.slidesFrom) {
        case Edge::top: return {x, -beyond.y};
        case Edge::bottom: return {x, engine::kContentHeight + beyond.y};
        case Edge::left: return {-beyond.x, y};
        case Edge::right: return {engine::kContentWidth + beyond.x, y};
        case Edge::none: break;
    }
    return object.position;
}

/// Reads "(key:value)". A link carries one pair at most.
std::map<std::string, std::string> parametersOf(std::string linkParams) {
    std::erase_if(linkParams, [](char c) { return c == '(' || c == ')'; });
    const auto pieces = core::split(linkParams, ":");
    // "(level:3)" gives level = 3. Text with a comma or without a colon gives an empty map, and
    // the caller can still read it raw in `linkParams`.
    if (pieces.size() < 2 || linkParams.find(',') != std::string::npos) return {};
    return {{pieces[0], pieces[1]}};
}

}  // namespace

ScreenManager::ScreenManager(engine::Runtime& runtime, std::string_view screenName, std::string_view folder)
    : screen_(readScreenDescription(runtime.files, fmt::format("data/json/{}/{}.json", folder, screenName))) {}

void ScreenManager::Create(engine::Group& group) {
    // A second call destroys the earlier layer before the new one is drawn.
    layer_.emplace(group);
    for (const ScreenObject& object : screen_) draw(object);
}

void ScreenManager::draw(const ScreenObject& object) {
    // The picture and its caption travel as one.
    const auto both = (*layer_)->addGroup();
    const auto image = both->addImage(object.imageName);
    if (!object.text.empty()) both->addText(object.text, object.font);

    both->moveTo(startOfSlide(object, image->size));
    if (object.slidesFrom != Edge::none) {
        const auto [x, y] = object.position;
        both->animate({.x = x, .y = y, .time = object.slideTime, .easing = engine::easing::inOutCirc});
    }
    if (object.linkTo.empty()) return;
    // The handler keeps a reference to an element of `screen_`, so that vector must not grow or be
    // replaced while the picture exists.
    image->onTouch([this, &object](const engine::TouchEvent&) {
        screenSelected_ = object.linkTo;
        screenParameters_ = object.linkParams;
        btId_ = object.id;
    });
}

ScreenManager::Redirect ScreenManager::CanRedirect() {
    if (screenSelected_.empty()) return {.linkParams = screenParameters_};
    return {true, std::exchange(screenSelected_, {}), parametersOf(screenParameters_), screenParameters_};
}

void ScreenManager::Destroy() {
    // The layer goes first, because its touch handlers refer to the elements cleared next.
    layer_.reset();
    screen_.clear();
}

}  // namespace kit
