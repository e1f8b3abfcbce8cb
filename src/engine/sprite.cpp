/*
 * Cuts a picture into equal boxes and steps a shape through them. Sprites share the sheet, and
 * each keeps its own sequence, frame number and count of steps played. play() subscribes to the
 * runtime's animations signal, whose calls reach advance(), and setFrame() applies the result and
 * resizes the sprite.
 */
#include "engine/sprite.hpp"

#include <utility>

#include "engine/runtime.hpp"

namespace engine {

std::shared_ptr<Sheet> Sheet::grid(Runtime& runtime, std::string picture, Size frame, int count) {
    const double width = runtime.graphics.pictureSize(picture).value_or(frame).width;
    // At least one column, so the division below never has a zero divisor. A picture 100 wide with
    // frames of 32 gives 3 columns and leaves 4 points over.
    const int columns = frame.width >= 1 ? std::max(1, static_cast<int>(width / frame.width)) : 1;

    auto sheet = std::make_shared<Sheet>();
    sheet->picture = std::move(picture);
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, columns);
        const Vec2 corner{column * frame.width, row * frame.height};
        sheet->frames.push_back({corner.x, corner.y, corner.x + frame.width, corner.y + frame.height});
    }
    return sheet;
}

Sprite::Sprite(Runtime& runtime, std::shared_ptr<const Sheet> sheet)
    : Shape(runtime, Kind::sprite, {}), sheet_(std::move(sheet)) {
    setPicture(sheet_->picture);
    setFrame(1);
    if (!sheet_->sequences.empty()) setSequence(sheet_->sequences.front().name);
}

void Sprite::setFrame(int frame) {
    if (frame < 1 || frame > std::ssize(sheet_->frames)) return;
    frame_ = frame;
    size = region().size();
}

Box Sprite::region() const {
    return sheet_->frames.empty() ? Box{} : sheet_->frames[frame_ - 1];
}

bool Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sheet_->sequences, name, &Sequence::name);
    if (found == sheet_->sequences.end() || found->frames.empty()) return false;
    pause();
    // Points into the sheet's own vector, which sheet_ keeps alive.
    sequence_ = &*found;
    played_ = 0;
    setFrame(sequence_->frames.front());
    return true;
}

std::string_view Sprite::sequence() const {
    return sequence_ ? std::string_view(sequence_->name) : std::string_view();
}

void Sprite::play() {
    if (!sequence_ || sequence_->frames.size() < 2) return;
    playing_ = true;
    if (!playback_.active()) playback_ = scope().listen(runtime().animations, [this] { advance(); });
}

void Sprite::advance() {
    if (!playing_) return;
    const Frames count = std::ssize(sequence_->frames);
    const Frames length = sequence_->time > 0ms ? framesFor(sequence_->time) : count;
    ++played_;
    // With 2 runs of 8 steps this holds on the 16th call. The sprite rests on the last frame, and
    // a later play() counts from 0.
    if (sequence_->times != kForever && played_ >= length * sequence_->times) {
        setFrame(sequence_->frames.back());
        played_ = 0;
        pause();
    } else {
        // Multiplies before dividing, as these are whole numbers: with 4 frames over 8 steps, step
        // 3 gives 3 * 4 / 8 = 1, the second frame.
        setFrame(sequence_->frames[played_ % length * count / length]);
    }
}

}  // namespace engine
