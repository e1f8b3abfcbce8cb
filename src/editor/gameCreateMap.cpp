/*
 * Runs the screen on which a circuit is traced over its drawing. Keys either act at once or are
 * held and repeated by the frame update, and both ways lead to one dispatch that changes the
 * tracing. The frame update then shows the tracing and its status line. Loading and saving go
 * through the circuit's files, on request or from a timer that sets itself again.
 */
#include "editor/gameCreateMap.hpp"

namespace editor {
namespace {

constexpr double kBarHeight = 120;
constexpr double kTopRow = 34;
constexpr double kSwitchRow = 80;
constexpr double kSwitchTextSize = 20;
constexpr engine::Size kSwitchSize{60, 26};
constexpr double kDrawingScale = 4.2;
constexpr double kDrawingScaleStep = 0.1;
constexpr std::chrono::minutes kAutosavePeriod{2};

}  // namespace

void CreateMap::create() {
    const auto names = loadCircuitNames(runtime());
    // Leaving here comes before any handler is registered, so none can run without `files_` and
    // `tracingView_`, which are still unset.
    if (names.empty()) return leaveTo("gameLoadMap");
    // A circuit number beyond the list is brought down to `names.size()`.
    files_.emplace(runtime(), names[std::min(data.circuit(), names.size())]);

    background();
    addSheet();
    // Made after the sheet and before the tools, so the tracing is drawn over the drawing but
    // under the buttons and switches.
    const auto underTools = view().addGroup();
    addTools();
    tracingView_.emplace(*underTools, view());
    // Needs `tracingView_`, because loading ends by showing the track.
    load();

    onFrame([this] { update(); });
    onKey([this](const engine::KeyEvent& key) { hearKey(key); });
    onTouch([this](const engine::TouchEvent& touch) {
        // Only a lifted finger below the bar moves the start, so using the tools at y 120 or less
        // leaves it where it is.
        if (touch.phase != engine::TouchPhase::ended || touch.position.y <= kBarHeight) return;
        tracing_.moveStart(touch.position);
        tracingView_->show(tracing_);
    });
}

void CreateMap::addSheet() {
    view().addRect({620, 620}, engine::kAtCentre)->stroke = {5, engine::Color::hex(0x1E6BFF)};
    view().addRect({engine::kContentWidth, kBarHeight}, {.anchorX = 0, .anchorY = 0}, engine::kBlack);
    status_ = view().addText("CREATE MAP", {game.fonts.path, 24}, {.x = 76, .y = kTopRow, .anchorX = 0});
    drawing_ = view().addImage(files_->drawing(), engine::kAtCentre);
    drawing_->setScale(kDrawingScale);
}

void CreateMap::addTools() {
    game::buildSwitch(auto_, "AUTO", {10, kSwitchRow}, kSwitchTextSize, kSwitchSize, /*on=*/true);
    game::buildSwitch(autosave_, "AUTOSAVE", {170, kSwitchRow}, kSwitchTextSize, kSwitchSize, /*on=*/true);
    game::buildSwitch(rotateImage_, "rotate Image", {390, kSwitchRow}, kSwitchTextSize, kSwitchSize, /*on=*/false);

    // Both axes are set from scaleX, so the drawing keeps its proportions: one click takes 4.2 to
    // 4.3 or 4.1.
    const auto zoom = [this](double by) { drawing_->setScale(drawing_->scaleX + by); };
    button("bt_left", "", {562, kTopRow}, [zoom] { zoom(-kDrawingScaleStep); })->setScale(0.5);
    button("bt_right", "", {610, kTopRow}, [zoom] { zoom(kDrawingScaleStep); })->setScale(0.5);
    button("btBack", "", {38, kTopRow}, [this] { clickTo("gameLoadMap"); })->setScale(0.7);
}

void CreateMap::update() {
    for (std::size_t i = 0; i < held_.size() && auto_.getStatus(); ++i) {
        if (!held_[i]) continue;
        act(kRepeatingKeys[i]);
        // One held key acts per frame; with several down, the earliest in `kRepeatingKeys` wins.
        break;
    }
    tracing_.dropRemainder();
    // `checkClick` is true on its first call as well as after a tap, so a switch that has not been
    // polled yet has its starting state applied without being touched.
    if (autosave_.checkClick()) applyAutosaveSwitch();

    tracingView_->show(tracing_);
    status_->setText(
        fmt::format("CREATE MAP  seg: {}  init angle: {:.14g}", tracing_.track().points(), tracing_.start().heading));
}

void CreateMap::hearKey(const engine::KeyEvent& key) {
    const auto repeating = std::ranges::find(kRepeatingKeys, key.keyName);
    if (key.phase != engine::KeyPhase::down) {
        // Letting go of one key forgets all the held ones; the others repeat again only after a
        // new down event.
        held_.reset();
    } else if (auto_.getStatus() && repeating != kRepeatingKeys.end()) {
        // Only marks the key. `update` acts on it from the next frame, so acting here too would
        // count the press twice.
        held_.set(repeating - kRepeatingKeys.begin());
    } else {
        act(key.keyName);
    }
}

// The tests are independent and not a chain, because "s" has two effects: it saves the track and
// then the thumbnail, while "p" makes the thumbnail alone. A key without a match does nothing.
void CreateMap::act(std::string_view key) {
    if (key == "space") tracing_.trace();
    if (key == "deleteForward") tracing_.undo();
    if (key == "d") tracing_.clear();
    if (key == "r") rotate();
    if (key == "left") tracing_.steer(-1);
    if (key == "right") tracing_.steer(+1);
    if (key == "0" || key == "numPad0") tracing_.straighten();
    if (key == "enter") tracing_.repeatLastTurn();
    if (key == "up") tracingView_->lengthenPreview(+1);
    if (key == "down") tracingView_->lengthenPreview(-1);
    if (key == "l") load();
    if (key == "s") autosave();
    if (key == "s" || key == "p") files_->saveThumbnail(tracing_.track());
}

void CreateMap::rotate() {
    if (rotateImage_.getStatus()) {
        drawing_->rotation += 1;
    } else {
        tracing_.rotateStart();
    }
}

void CreateMap::load() {
    if (files_->trackExists()) {
        // The track on screen goes in as the fallback, so a file without part of the start pose
        // keeps the current one.
        tracing_.load(files_->load(tracing_.track()));
    } else {
        // With no file yet, the current track is written at once and stays on screen.
        files_->save(tracing_.track());
    }
    tracingView_->show(tracing_);
}

void CreateMap::autosave() {
    printFramed({"#######[ automatic Salve ]#########", fmt::format("---> in {} minut", kAutosavePeriod.count())});
    autosaveTimer_.cancel();
    // Each save sets the next, so the two minutes run from the latest save, including one made by
    // key. Cancelling first prevents two countdowns side by side.
    autosaveTimer_ = after(kAutosavePeriod, [this] { autosave(); });
    files_->save(tracing_.track());
}

void CreateMap::applyAutosaveSwitch() {
    if (autosave_.getStatus()) {
        printFramed({"---> enable save automatic"});
        autosave();
    } else {
        printFramed({"---> disable save automatic"});
        // Stops the countdown only; the changes since the last save are not written here.
        autosaveTimer_.cancel();
    }
}

void CreateMap::printFramed(std::initializer_list<std::string_view> lines) {
    const std::string rule(35, '#');
    runtime().console.printLine(rule);
    for (const std::string_view line : lines) runtime().console.printLine(line);
    runtime().console.printLine(rule);
}

}  // namespace editor
