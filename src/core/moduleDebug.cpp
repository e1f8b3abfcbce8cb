/*
 * Draws a one-line performance readout in a bar at the top of the screen and saves screenshots.
 * The start method builds the group and only then registers the frame and key callbacks, since
 * update uses the handles that start fills. From then on update runs each frame to keep the bar in
 * place, and rewrites the text at a slower pace.
 */
#include "core/moduleDebug.hpp"

namespace core {
namespace {

constexpr double fontSize = 16;
constexpr int updateFreq = engine::kFramesPerSecond / 10;

// Megabytes, cut to two decimals.
double megabytes(double kilobytes) {
    // 12345 kilobytes become floor(1234.5) / 100 = 12.34.
    return std::floor(kilobytes / 10) / 100;
}

}  // namespace

int frameRateOf(std::chrono::microseconds frameTime) {
    // Rounding the frame's length first would show 50 for a frame of 20.5 ms, where it stands for 48.
    if (frameTime <= std::chrono::microseconds::zero()) return engine::kFramesPerSecond;
    // Whole-number division drops the fraction: 1,000,000 / 20,500 gives 48.
    const auto rate = std::chrono::microseconds(std::chrono::seconds(1)) / frameTime;
    return static_cast<int>(std::min<std::int64_t>(engine::kFramesPerSecond, rate));
}

engine::Handle<engine::Group> DebugOverlay::start() {
    group_ = runtime_.stage().addGroup({.y = runtime_.graphics.visibleArea().top});
    bar_ = group_->addRect({runtime_.graphics.visibleArea().width(), 1.75 * fontSize},
                           {.x = engine::kCentre.x, .anchorY = 0});
    text_ = group_->addText("", {.size = fontSize, .color = engine::kBlack},
                            {.x = engine::kCentre.x, .y = 0.85 * fontSize});
    scope_.onFrame([this] { update(); });
    scope_.onKey([this](const engine::KeyEvent& key) {
        if (key.released("s")) saveScreenshot();
    });
    return group_;
}

void DebugOverlay::update() {
    const auto now = runtime_.device.uptime();
    const engine::Box screen = runtime_.graphics.visibleArea();
    group_->y = screen.top;
    bar_->size.width = screen.width();
    // The counter restarts at 0 and is raised to 1 in the same frame, so the text changes once in
    // updateFreq + 1 frames.
    if (updateCount_ > updateFreq) {
        updateCount_ = 0;
        text_->setText(readout(now - previousFrame_));
        text_->setScale(std::min(1.0, (screen.width() - fontSize) / text_->width()));
    }
    // Brings the bar back above objects added to the stage since the last frame.
    group_->toFront();
    ++updateCount_;
    // Stored on every frame, not only when the text changes, so that the difference is the length
    // of one frame.
    previousFrame_ = now;
}

std::string DebugOverlay::readout(std::chrono::microseconds frameTime) const {
    return fmt::format("[FPS]: {}  [G]: {}MB  [M]: {}MB  [Stg OBJ]: {} [EFListeners]: {} [Transitions]: {}",
                       frameRateOf(frameTime), megabytes(static_cast<double>(runtime_.graphics.textureBytes()) / 1000),
                       megabytes(runtime_.device.memoryKilobytes()), countObjects(runtime_.stage()),
                       runtime_.frames.size(), runtime_.transitions.size());
}

int DebugOverlay::countObjects(const engine::Object& object) const {
    int count = 1;
    // The overlay's own group counts as one object, and its children are left out.
    if (object.kind() == engine::Kind::group && &object != &*group_) {
        for (const auto& child : static_cast<const engine::Group&>(object).children()) count += countObjects(*child);
    }
    return count;
}

void DebugOverlay::saveScreenshot() {
    const std::string name = fmt::format("screen_{}.png", ++screenshots_);
    if (const engine::Status saved = runtime_.saveScreenPng(name)) {
        runtime_.console.print("Tela salva ..\t{}", runtime_.files.path(engine::Folder::documents, name)->string());
    } else {
        runtime_.console.print("Could not save {}", saved.error);
    }
}

}  // namespace core
