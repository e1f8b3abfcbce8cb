/*
 * Plays the app by feeding input events to the run time and stepping it by hand. Lookups search a
 * tree taken afresh from the stage, and gestures let the scene's effect finish before they touch
 * what was found. What cannot be done throws a `Refusal`. Taps and key presses do not step
 * afterwards, so a caller must step before looking for what they brought about.
 */
#include "drive/controls.hpp"

#include <fstream>

#include <fmt/ranges.h>

#include "engine/textField.hpp"

namespace drive {
namespace {

using engine::TouchPhase;

constexpr engine::Millis kRequestPatience = 2000ms;

}  // namespace

void Controls::step(engine::Frames frames, Requests requests) {
    for (; frames > 0 && !exited(); --frames) {
        if (requests == Requests::wait) platform().network().settle(kRequestPatience);
        runtime().step();
    }
}

bool Controls::stepUntil(const std::function<bool()>& done, engine::Millis limit) {
    // `done` is asked before the first step and again after the last, so a limit of 0 still checks
    // once. It is also asked before the exit test, so a condition met in the frame that exits
    // counts as success.
    for (engine::Frames left = engine::framesFor(limit); !done(); --left) {
        if (left == 0 || exited()) return false;
        step();
    }
    return true;
}

void Controls::finishEffect() {
    // The result is dropped: if the default limit or an exit ends the wait, the caller simply
    // carries on.
    stepUntil([this] { return !runtime().scenes.changing(); });
}

void Controls::touch(TouchPhase phase, engine::Vec2 point, int id) {
    runtime().input.touch(phase, point, id);
}

void Controls::tap(engine::Vec2 point) {
    finishEffect();
    touch(TouchPhase::began, point);
    touch(TouchPhase::ended, point);
}

void Controls::tapText(std::string_view text) {
    // Has to come before the search, because frames stepped afterwards could move or replace what
    // was found.
    finishEffect();
    const auto found = findText(text);
    if (!found) throw Refusal(fmt::format("no text \"{}\" in scene \"{}\", only {}", text, scene(), texts()));
    tap(found->bounds.centre());
}

void Controls::tapImage(std::string_view path) {
    finishEffect();
    const auto found = findImage(path);
    if (!found) throw Refusal(fmt::format("no picture \"{}\" in scene \"{}\"", path, scene()));
    tap(found->bounds.centre());
}

void Controls::drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    finishEffect();
    touch(TouchPhase::began, from);
    // With 10 frames, each step is followed by a move of a tenth of the way. The last move lands
    // on `to`, and the release follows in the same frame. With 0 frames there is no move and no
    // division.
    for (int moved = 1; moved <= frames; ++moved) {
        step();
        touch(TouchPhase::moved, from + (to - from) * (static_cast<double>(moved) / frames));
    }
    touch(TouchPhase::ended, to);
}

void Controls::key(std::string name, engine::KeyPhase phase) {
    runtime().input.key({std::move(name), phase});
}

void Controls::press(const std::string& name) {
    key(name, engine::KeyPhase::down);
    key(name, engine::KeyPhase::up);
}

void Controls::text(std::string_view value) {
    focusedField().edit(value);
}

void Controls::submit() {
    focusedField().submit();
}

engine::TextField& Controls::focusedField() {
    if (!runtime().input.focus) throw Refusal("no text field has the keyboard");
    return *runtime().input.focus;
}

void Controls::answer(int button) {
    if (!alert()) throw Refusal("no alert is open");
    if (!runtime().alerts.answer(button)) throw Refusal(fmt::format("the alert has no button {}", button));
}

std::optional<Shown> Controls::find(const std::function<bool(const Shown&)>& matches) {
    const auto onScreen = [](const Shown& shown) { return engine::kContentArea.contains(shown.bounds.centre()); };
    std::optional<Shown> best;
    for (Shown& shown : tree()) {
        // Later entries are drawn in front, so a new match replaces the old one unless that would
        // trade an on-screen match for one off screen. Matches that are on, off and on screen give
        // the third; two off screen give the second.
        if (matches(shown) && (!best || onScreen(shown) || !onScreen(*best))) best = std::move(shown);
    }
    return best;
}

std::optional<Shown> Controls::findText(std::string_view text) {
    return find([text](const Shown& shown) { return shown.text == text; });
}

std::optional<Shown> Controls::findImage(std::string_view path) {
    // A bare ending can fit several pictures: "back.png" also matches "goback.png". A longer path
    // narrows it.
    return find([path](const Shown& shown) { return shown.image && shown.image->ends_with(path); });
}

std::vector<std::string> Controls::texts() {
    std::vector<std::string> texts;
    for (const Shown& shown : tree()) {
        if (shown.text) texts.push_back(*shown.text);
    }
    return texts;
}

void Controls::shot(const std::filesystem::path& file) {
    // Drawn before the file is opened, so a failed drawing leaves an existing file as it was.
    const auto png = runtime().graphics.renderScreenPng(runtime().stage());
    if (!png) throw Refusal("the frame could not be drawn");
    std::ofstream output(file, std::ios::binary);
    // Flushing inside the test brings out write errors here, where they can still be reported; a
    // file that did not open fails here too.
    if (!(output << *png << std::flush)) throw Refusal("cannot write " + file.string());
}

}  // namespace drive
