/*
 * Draws one text twice, a translucent black copy under a coloured one, and keeps both at the same
 * content and size. New content or a new width limit goes through one fitting step, which measures
 * the face alone.
 */
#include "core/textShadow.hpp"

namespace core {
namespace {

// The shadow lies this share of the font size from the given point, and the face as far the other way.
constexpr engine::Vec2 kOffset{0.04, 0.06};
constexpr engine::Color kShadow = engine::kBlack.withAlpha(0.8);

}  // namespace

// The shadow is added first, so the face is drawn over it. At size 50 the shadow moves by (2, 3)
// and the face by (-2, -3).
TextShadow::TextShadow(engine::Runtime& runtime, std::string_view content, engine::Vec2 at,
                       const engine::TextStyle& style)
    : Group(runtime), size_(style.size), shadow_(addText(content, style)), face_(addText(content, style)) {
    shadow_->setColor(kShadow);
    shadow_->moveTo(at + kOffset * size_);
    face_->moveTo(at - kOffset * size_);
}

void TextShadow::text(std::string_view content) {
    if (content == text()) return;
    shadow_->setText(content);
    face_->setText(content);
    fit();
}

void TextShadow::fitWidth(double width) {
    maxWidth_ = width;
    fit();
}

void TextShadow::fit() {
    if (maxWidth_ <= 0) return;
    // Measuring at full size lets a shorter text grow back after a longer one was shrunk. At size
    // 40, a width of 300 under a limit of 200 gives 26.67, floored to 26.
    face_->setSize(size_);
    const double size = face_->width() > maxWidth_ ? std::floor(size_ * maxWidth_ / face_->width()) : size_;
    face_->setSize(size);
    shadow_->setSize(size);
}

engine::Handle<TextShadow> newText(engine::Group& group, std::string_view text, std::optional<engine::Vec2> at,
                                   std::string font, double size) {
    const engine::TextStyle style{.font = at ? std::move(font) : engine::kSystemFont, .size = size};
    return group.add<TextShadow>(text, at.value_or(engine::Vec2{}), style);
}

}  // namespace core
