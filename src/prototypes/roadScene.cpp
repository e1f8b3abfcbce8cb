/*
 * Joins the stick, the pedals and the keyboard to a scene's `step`. Key and axis events only
 * change `press_` as they arrive, and the frame listener then passes it on, so the rules see the
 * latest state once a frame. The rest shapes the pedals, the mist and the readout.
 */
#include "prototypes/roadScene.hpp"

#include "core/axisEvents.hpp"
#include "game/menuScreen.hpp"
#include "prototypes/sky.hpp"

namespace prototypes {
namespace {

constexpr engine::Color kGreen = engine::Color::hex(0x2FD455);
constexpr double kMistDepth = 170;
constexpr engine::Placement kReadout{.x = 320, .y = 50};
/// It keeps clear of the camera button. A longer line is shrunk.
constexpr double kReadoutWidth = 410;

}  // namespace

// Has to come before the first `readOut`, because it makes `myText_`.
void RoadScene::startDriving(const Controls& controls) {
    // Steering and a pedal need a finger each at the same time.
    runtime().input.multitouch = true;
    const auto stick = core::vpad::newStick(view());
    stick->moveTo(controls.stick);
    stick->useArrowKeys();
    core::vpad::sendAxisEvents(*stick);
    addPedal(controls.brake, controls.pedalRadius, kBrakeKey, "down", kGreen, "BRAKE");
    addPedal(controls.throttle, controls.pedalRadius, kThrottleKey, "up", game::kRed, "GAS");

    // 28 wider than the longest line, which leaves 14 at either end.
    view().addRoundedRect({kReadoutWidth + 28, 52}, 26, kReadout, game::kNavy.withAlpha(0.7));
    myText_ = view().addText("hello", {.size = 32}, kReadout);

    onKey([this](const engine::KeyEvent& key) { press_.onKey(key); });
    on<engine::AxisEvent>([this](const engine::AxisEvent& event) { press_.onAxis(event); });
    onFrame([this] { step(press_); });
}

void RoadScene::addPedal(engine::Vec2 at, double radius, const char* key, std::string hotKey, engine::Color color,
                         std::string_view caption) {
    const auto pedal = core::vpad::newButton(view(), radius, key);
    pedal->moveTo(at);
    pedal->setHotKey(std::move(hotKey));
    dress(pedal->face(), color, caption);
}

void RoadScene::dress(engine::Shape& face, engine::Color color, std::string_view caption) {
    face.color = color;
    face.gradient = engine::Gradient{engine::kWhite, engine::Color::grey(0.55)};
    face.parent()->addText(caption, {game.fonts.path, std::round(face.width() / 4)})->moveTo(face.position());
}

engine::Handle<engine::Rect> RoadScene::addFade(double top, double bottom, engine::Color from, engine::Color to) {
    auto rect = view().addRect({engine::kContentWidth, bottom - top}, {.y = top, .anchorX = 0, .anchorY = 0});
    rect->gradient = engine::Gradient{from, to};
    return rect;
}

engine::Handle<engine::Rect> RoadScene::addMist() {
    // Both ends share one colour and differ only in alpha, so the mist thins out without a change
    // of hue.
    return addFade(0, kMistDepth, kHaze.withAlpha(0.7), kHaze.withAlpha(0));
}

void RoadScene::showReadout(std::string_view line) {
    myText_->setText(line);
    // Measured after the new text is set: a width of 820 gives 0.5, while 300 stays at 1, so a
    // short line is not enlarged.
    myText_->setScale(std::min(1.0, kReadoutWidth / myText_->width()));
}

}  // namespace prototypes
