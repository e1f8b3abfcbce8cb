/*
 * Builds a titled panel and fills it with texts, rectangles and images, which scroll when they
 * outgrow it. AddTextBox and Add append an item to items_ and refit the scroller and the thumb;
 * methods such as CenterX and setFillColor then work on that last item, so they are called before
 * the next one is added. Touches on the backdrop go to rollers_, and UpDateSlider, run every
 * frame, puts each piece at its restY plus the scroller's offset. Create comes before the content,
 * since it sets the box that everything is measured from.
 */
#include "kit/windows.hpp"

#include <stdexcept>

#include "core/functions/numbers.hpp"

namespace kit {
namespace {

using engine::Handle;
using engine::Object;
using engine::Shape;
using engine::Text;
using engine::TouchPhase;
using engine::Vec2;

constexpr double kTitleSize = 46;
constexpr double kBackdropAlpha = 0.2;
constexpr double kThumbAlpha = 0.3;
constexpr double kThumbWidth = 10;
constexpr double kThumbInset = 20;  // From the panel's right edge to the thumb's left.
constexpr double kThumbMargin = 5;

/// Deals spaces out over the line's gaps, from the left and in turns, until it is that wide or grows no more.
void widen(Text& line, double width) {
    std::string text = line.text();
    std::size_t cursor = 0;
    // reached holds the width before the last insertion: a space that adds no width ends the loop,
    // which could otherwise run for ever.
    for (double reached = -1; line.width() < width && line.width() > reached;) {
        reached = line.width();
        constexpr std::string_view kGaps = " ,:.";
        std::size_t gap = text.find_first_of(kGaps, cursor);
        if (gap == std::string::npos) gap = text.find_first_of(kGaps);
        text.insert(gap + 1, " ");
        // Past the gap and the new space, so that "a b c" is widened after "a" first and after "b"
        // next.
        cursor = gap + 2;
        line.setText(text);
    }
}

}  // namespace

Windows::Windows(engine::Group& group, double& sliderY, const engine::Action& reloadRecord)
    : layer_(group), rollers_(*layer_, "vertical"), sliderY_(sliderY) {
    if (reloadRecord) reloadRecord();
    rollers_.SetLimits(0, Sliders::Mode::free);
    // A finger lifted beside the backdrop ends its drag too, or the content would hang beyond its end.
    layer_->scope().onTouch([this](const engine::TouchEvent& touch) {
        // If the backdrop has already reported this lift, the scroller no longer counts the finger
        // as down and ignores the second call.
        if (!touch.held()) rollers_.Ended(touch);
    });
}

void Windows::Create(std::string_view title, Vec2 corner, engine::Size size) {
    if (!layer_) return;
    box_ = {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    maxHeight_ = 0;

    // The title goes to the layer's parent and not into items_, so it stays put while the content
    // scrolls.
    const auto heading = layer_->parent()->addText(title, {.font = font_.font, .size = kTitleSize});
    heading->moveTo({box_.centre().x, box_.top - heading->height()});

    layer_->toFront();
    backGround_ = layer_->addRect(size, engine::cornerAt(corner, kBackdropAlpha), engine::kBlack);
    backGround_->setPicture("data/graphic/generics/bg_win.png");
    backGround_->onTouch([this](const engine::TouchEvent& touch) { drag(touch); });
    pointer_ = layer_->addRoundedRect({kThumbWidth, size.height}, kThumbWidth / 2,
                                      engine::cornerAt({box_.right - kThumbInset, box_.top}, kThumbAlpha));
}

void Windows::drag(const engine::TouchEvent& touch) {
    if (touch.phase == TouchPhase::began) rollers_.Began(touch);
    if (touch.phase == TouchPhase::moved) rollers_.Moved(touch);
    if (touch.phase == TouchPhase::ended) rollers_.Ended(touch);
}

// The size is also the line spacing and inset of text boxes, and Justification, CenterY and
// UpDateSlider read it again, so changing it after AddTextBox upsets their sums.
void Windows::setFont(std::string path, double size) {
    font_ = {.font = std::move(path), .size = size};
}

void Windows::setAlphaBackGround(double alpha) {
    if (backGround_) backGround_->alpha = alpha;
}

void Windows::AddTextBox(const std::vector<std::string>& lines) {
    Vec2 corner{box_.left + font_.size, contentBottom()};
    items_.push_back({.textBox = true});
    for (const std::string& line : lines) {
        // Every line gets a gap, for `Justification` to widen.
        keep(layer_->addText(line.find(' ') == std::string::npos ? line + ' ' : line, font_, engine::cornerAt(corner)));
        corner.y += font_.size;
    }
    fitScrolling(2 * font_.size, 2 * kThumbMargin);
}

void Windows::Add(std::string_view kind, std::string_view value, Vec2 offset, engine::Size size) {
    // Made before the item is pushed: an unknown kind throws here and leaves no item without a
    // piece, which single() could not handle.
    const auto object = make(kind, value, Vec2{box_.left, box_.top} + offset, size);
    items_.emplace_back();
    keep(object);
    fitScrolling(font_.size, 0);
}

Handle<Object> Windows::make(std::string_view kind, std::string_view value, Vec2 at, engine::Size size) {
    if (kind == "string") return layer_->addText(value, font_, {.x = at.x, .y = at.y});
    const engine::Placement byLeftEdge{.x = at.x, .y = at.y, .anchorX = 0};
    if (kind == "rect") return layer_->addRect(size, byLeftEdge);
    if (kind == "image") return layer_->addImage(std::string(value), byLeftEdge);
    throw std::invalid_argument("( Type Not Found <string,rect,image>)");
}

void Windows::keep(const Handle<Object>& object) {
    // restY is the place at offset 0. UpDateSlider works out y from it afresh each time, so the
    // shifts do not add up.
    items_.back().pieces.push_back({.object = object, .restY = object->y});
    lastPosY_ = std::max(lastPosY_, object->y);
}

void Windows::fitScrolling(double margin, double thumbCut) {
    const double height = box_.height();
    maxHeight_ = lastPosY_ - box_.top + margin;
    // The scroller measures content against the screen, and the panel's against the panel.
    rollers_.SetLimits(maxHeight_ - height + engine::kContentHeight, Sliders::Mode::free);

    // The thumb takes the share of the panel that the panel takes of the content: 400 * 400 / 1000
    // = 160, or 150 after a text box's cut of 10. A result taller than the panel means that the
    // content fits, and the thumb gets no height.
    const double thumb = maxHeight_ > 0 ? height * height / maxHeight_ - thumbCut : 0;
    if (pointer_) pointer_->size.height = thumb > height ? 0 : std::max(thumb, 0.0);
}

double Windows::contentBottom() const {
    double bottom = box_.top;
    for (const Item& item : items_) {
        for (const Piece& piece : item.pieces) {
            const Object& object = *piece.object;
            // Taking off y and adding restY undoes the scrolling, so content added in mid-scroll
            // still lands below the rest.
            bottom = std::max(bottom, object.toParent().apply(object.localBounds()).bottom - object.y + piece.restY);
        }
    }
    return bottom;
}

std::span<Windows::Piece> Windows::current() {
    return items_.empty() ? std::span<Piece>() : items_.back().pieces;
}

template <class T>
T* Windows::single() {
    return items_.empty() || items_.back().textBox ? nullptr : dynamic_cast<T*>(&*current().front().object);
}

void Windows::Justification() {
    if (current().empty() || !items_.back().textBox) return;
    // The last line keeps its natural width. The check above also keeps size() - 1 from wrapping
    // round at 0.
    for (const Piece& line : current().first(current().size() - 1)) {
        widen(static_cast<Text&>(*line.object), box_.width() - 2 * font_.size);
    }
}

void Windows::CenterX() {
    for (const Piece& piece : current()) {
        piece.object->anchorX = 0.5;
        piece.object->x = box_.centre().x;
    }
}

void Windows::CenterY() {
    if (maxHeight_ >= box_.height()) return;
    double y = box_.top + (box_.height() - maxHeight_ - font_.size) / 2;
    for (Item& item : items_) {
        if (!item.textBox) continue;
        for (Piece& line : item.pieces) {
            y += font_.size;
            line.object->anchorY = 0.5;
            // restY changes too, or the next UpDateSlider would put the line back.
            line.object->y = line.restY = y;
        }
    }
}

void Windows::setFillColor(double red, double green, double blue) {
    const engine::Color color = core::SetColor(red, green, blue);
    for (const Piece& piece : current()) {
        if (auto* text = dynamic_cast<Text*>(&*piece.object)) text->setColor(color);
    }
    if (auto* shape = single<Shape>()) shape->color = color;
}

void Windows::setAlpha(double alpha) {
    for (const Piece& piece : current()) piece.object->alpha = alpha;
}

void Windows::anchorX(double anchor) {
    if (auto* object = single<Object>()) object->anchorX = anchor;
}

void Windows::anchorY(double anchor) {
    if (auto* object = single<Object>()) object->anchorY = anchor;
}

void Windows::setScale(double factor) {
    // Works on the present scale, so 0.5 twice gives 0.25.
    if (auto* object = single<Object>()) object->setScale(object->scaleX * factor);
}

void Windows::Piece::fitFrame() const {
    if (!frame) return;
    frame->size = object->localBounds().size();
    frame->place({.x = object->x,
                  .y = object->y,
                  .anchorX = object->anchorX,
                  .anchorY = object->anchorY,
                  .scale = object->scaleX,
                  .alpha = object->alpha,
                  .visible = object->visible});
}

Shape* Windows::outlined() {
    if (!single<Text>()) return single<Shape>();
    Piece& text = current().front();
    // A text is outlined by a rectangle with a clear fill, made at the first call and kept with
    // the piece for later ones.
    if (!text.frame) text.frame = layer_->addRect({}, {}, engine::kWhite.withAlpha(0));
    text.fitFrame();
    return &*text.frame;
}

void Windows::Border(double width) {
    if (auto* shape = outlined()) shape->stroke.width = width;
}

void Windows::BorderColor(double red, double green, double blue) {
    if (auto* shape = outlined()) shape->stroke.color = core::SetColor(red, green, blue);
}

void Windows::Enable() {
    layer_->visible = true;
    // This also shows pieces that lie outside the panel; the next UpDateSlider hides them again.
    for (const auto& child : layer_->children()) child->visible = true;
}

void Windows::UpDateSlider() {
    if (!layer_) return;
    const double offset = rollers_.Update();
    sliderY_ = offset;
    for (const Item& item : items_) {
        // AddTextBox places lines by their top, so the lowest place that shows one whole is a font
        // size above the bottom.
        const double lowest = box_.bottom - (item.textBox ? font_.size : 0);
        for (const Piece& piece : item.pieces) {
            const double y = piece.restY + offset;
            piece.object->y = y;
            piece.object->visible = y >= box_.top && y <= lowest;
            // Comes after y and visible are set, so that a text's frame moves and hides with it.
            piece.fitFrame();
        }
    }
    // Content of 1000 in a panel of 400 ends at offset -600: the thumb lies 5 + 240 below the top
    // and, 150 long for a text box, stops 5 short of the bottom.
    if (pointer_ && maxHeight_ > 0) pointer_->y = box_.top + kThumbMargin - offset * box_.height() / maxHeight_;
}

}  // namespace kit
