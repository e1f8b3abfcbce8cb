#include "game/button.hpp"

namespace game {
namespace {

constexpr double kCaptionShareOfWidth = 0.8;
constexpr double kPressedBrightness = 0.75;
constexpr engine::Millis kPressTime = 150ms;

}  // namespace

Button::Button(engine::Runtime& runtime, std::string picture, std::string_view text, std::string font,
               const ButtonLook& look)
    : Group(runtime), face(addImage(std::move(picture))) {
    if (look.size) face->size = *look.size;
    if (!text.empty()) {
        caption = core::newText(*this, text, engine::Vec2{}, std::move(font), look.captionSize);
        caption->fitWidth(face->width() * kCaptionShareOfWidth);
    }
    onTouch([this](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::began) dip();
    });
}

// It rises by itself, because a finger that slides off never tells the button that it has gone.
void Button::dip() {
    brightness = kPressedBrightness;
    rise_.cancel();
    rise_ = scope().after(kPressTime, [this] { brightness = 1; });
}

}  // namespace game
