/*
 * Turns random draws into touches, keys, text, focus and connection changes for a running game.
 * act() picks one event by weight, and the handlers share fingers_, which remembers where each
 * finger rests so that later moves and lifts follow from earlier touches. Most touches aim at an
 * object picked from the display tree, with some thrown anywhere, even beyond the edge. All chance
 * comes from one generator, so the same seed and the same game give the same run.
 */
#include "whole/monkey.hpp"

#include "engine/textField.hpp"

namespace whole {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// Repeated names in these lists are weights: "up" is drawn two times in eight, and "back" three
// times in thirteen below.
constexpr std::array kHeldKeys{"up", "up", "down", "left", "right", "space", "deleteForward", "r"};
constexpr std::array kKeys{"back", "back", "back", "escape", "enter", "space", "tab", "0", "d", "l", "s", "p", ""};
constexpr std::array kTexts{"Ana", "Bo 7", "", " ", "Anonymous", "é😀", "a\nb", "../../x", "{}%s", "abcdefghijklmnopq"};

constexpr double kOverhang = 60;             // Points beyond the screen's edge, where a dragged finger can still be.
constexpr std::size_t kLongestPause = 8;     // Frames.
constexpr std::size_t kLongestLinger = 600;  // Frames: longer than a countdown or the wait for a reply.

/// Goes down the display tree by chance, so that a lone button is as likely as a road of a hundred pieces.
const engine::Object& pickShown(const engine::Object& object, support::Mutator& random) {
    // Each level gives its children equal chances, whatever they contain. The walk ends at a plain
    // object, at an empty group, or at the parent of a hidden child, so a hidden object is never
    // returned from below the root.
    if (object.kind() != engine::Kind::group) return object;
    const auto children = static_cast<const engine::Group&>(object).children();
    if (children.empty()) return object;
    const engine::Object& child = *random.pick(children);
    return child.visible ? pickShown(child, random) : object;
}

}  // namespace

void Monkey::act() {
    struct Habit {
        std::size_t perMille;
        void (Monkey::*event)();
    };
    // The weights must add up to 1000, because the loop that walks them has no other end. A roll
    // of 470 loses 400 for tap and 60 for drag, and the 10 left is below 300, so it moves one
    // finger.
    static constexpr Habit kHabits[]{{400, &Monkey::tap},
                                     {60, &Monkey::drag},
                                     {300, &Monkey::moveOneFinger},
                                     {40, &Monkey::pressKey},
                                     {110, &Monkey::holdOrReleaseKey},
                                     {40, &Monkey::type},
                                     {10, &Monkey::turnWheel},
                                     {15, &Monkey::loseFocus},
                                     {15, &Monkey::changeConnection},
                                     {9, &Monkey::linger},
                                     {1, &Monkey::draw}};

    // An alert is answered directly only one time in three, so that other events also reach the
    // game while it stands. Buttons are numbered from 1.
    if (game_.alert() && oneIn(3)) {
        game_.answer(1 + static_cast<int>(random_.below(game_.alert()->buttons.size())));
        return;
    }
    std::size_t roll = random_.below(1000);
    const Habit* habit = kHabits;
    for (; roll >= habit->perMille; ++habit) roll -= habit->perMille;
    (this->*habit->event)();

    // Often no frame at all: two events within one frame are where a screen trips over itself.
    if (oneIn(2)) game_.step(1 + random_.below(kLongestPause));
}

void Monkey::tap() {
    // Touches are held back during a fade, so mostly sit it out.
    if (!oneIn(4)) game_.finishEffect();
    const Vec2 point = target();
    game_.touch(TouchPhase::began, point, 0);
    game_.touch(TouchPhase::ended, point, 0);
    // The tap has lifted finger 0, even if it rested somewhere before. Without this, moveOneFinger
    // could later move or lift a finger that is no longer down.
    fingers_[0].reset();
}

void Monkey::drag() {
    const Vec2 from = target();
    const Vec2 to = target();
    game_.drag(from, to, 1 + static_cast<int>(random_.below(kLongestPause)));
    fingers_[1].reset();
}

void Monkey::moveOneFinger() {
    constexpr std::array kWhileDown{TouchPhase::moved, TouchPhase::ended, TouchPhase::ended, TouchPhase::cancelled};
    // A finger that is already down shuts the others out of most screens, so lifting comes before adding.
    auto finger = std::ranges::find_if(fingers_, [](const auto& place) { return place.has_value(); });
    if (finger == fingers_.end() || oneIn(3)) finger = fingers_.begin() + random_.below(fingers_.size());

    // A resting finger is moved one time in four, lifted two in four and cancelled one in four; a
    // free one can only begin. Half of the events for a resting finger stay on its spot, and the
    // others jump to a new target.
    const TouchPhase phase = *finger ? random_.pick(kWhileDown) : TouchPhase::began;
    const Vec2 point = *finger && oneIn(2) ? **finger : target();
    game_.touch(phase, point, static_cast<int>(finger - fingers_.begin()));
    *finger = phase == TouchPhase::began || phase == TouchPhase::moved ? std::optional(point) : std::nullopt;
}

void Monkey::pressKey() {
    game_.press(random_.pick(kKeys));
}

void Monkey::holdOrReleaseKey() {
    const char* name = random_.pick(kHeldKeys);
    game_.key(name, oneIn(2) ? engine::KeyPhase::down : engine::KeyPhase::up);
}

void Monkey::type() {
    // With no text field in focus there is nothing to type into, so the turn goes to a tap, which
    // may give one the focus.
    if (!game_.runtime().input.focus) return tap();
    if (oneIn(3)) return game_.submit();
    const std::string text = random_.pick(kTexts);
    // One text in four has its bytes mutated, so a field can also meet broken UTF-8.
    game_.text(oneIn(4) ? random_.bytes(text) : text);
}

void Monkey::turnWheel() {
    game_.runtime().input.wheel.emit(between(-engine::kContentHeight, engine::kContentHeight));
}

void Monkey::loseFocus() {
    game_.runtime().input.releaseAll();
    // Kept in step with releaseAll, so that the next event for any finger is a new touch.
    fingers_ = {};
}

void Monkey::changeConnection() {
    game_.online(!oneIn(3));
}

void Monkey::linger() {
    game_.step(random_.below(kLongestLinger));
}

void Monkey::draw() {
    game_.platform().graphics().draw(game_.runtime());
}

double Monkey::between(double low, double high) {
    constexpr std::size_t kSteps = 1000;
    // The draw runs from 0 to 1000, so both ends can come up: between(0, 60) with a draw of 500
    // gives 30.
    return low + (high - low) * static_cast<double>(random_.below(kSteps + 1)) / kSteps;
}

Vec2 Monkey::anywhere() {
    return {between(-kOverhang, engine::kContentWidth + kOverhang),
            between(-kOverhang, engine::kContentHeight + kOverhang)};
}

Vec2 Monkey::target() {
    engine::Runtime& runtime = game_.runtime();
    const engine::Scene* scene = runtime.scenes.current();
    if (!scene || oneIn(5)) return anywhere();
    // While an alert stands, aimed touches go to the overlay. Otherwise one in ten starts from the
    // whole stage, which can reach objects outside the scene's own view.
    const engine::Group& root = game_.alert() ? runtime.overlay() : oneIn(10) ? runtime.stage() : scene->view();
    const engine::Box box = pickShown(root, random_).bounds();
    const Vec2 point{between(box.left, box.right), between(box.top, box.bottom)};
    // An object can lie partly or wholly off the content area, and a point out there is swapped
    // for a random one.
    return engine::kContentArea.contains(point) ? point : anywhere();
}

}  // namespace whole
