#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/shapes.hpp"

namespace engine {

/// A named run of frames. Frames count from 1, as an artist numbers them.
struct Sequence {
    std::string name;
    std::vector<int> frames;
    Millis time = 0ms;  ///< For one run; 0 shows one frame of the sheet per frame of the game.
    int times = kForever;
};

/// One picture cut into frames. Sprites share it.
struct Sheet {
    std::string picture;
    std::vector<Box> frames;  ///< In the picture's points.
    std::vector<Sequence> sequences;

    /// `count` frames of one size, row by row from the top left.
    static std::shared_ptr<Sheet> grid(Runtime& runtime, std::string picture, Size frame, int count);
};

/// Shows one frame of a sheet at a time, and takes that frame's size.
class Sprite : public Shape {
public:
    /// Starts, standing still, on the sheet's first sequence, or on frame 1 when it has none.
    Sprite(Runtime& runtime, std::shared_ptr<const Sheet> sheet);

    int frame() const { return frame_; }
    /// A number that the sheet lacks changes nothing.
    void setFrame(int frame);
    /// The part of the picture that is shown.
    Box region() const;

    /// Stands on the sequence's first frame. False, and no change, when the sheet has no such sequence.
    bool setSequence(std::string_view name);
    std::string_view sequence() const;
    void play();
    void pause() { playing_ = false; }
    bool playing() const { return playing_ && playback_.active(); }

private:
    void advance();

    std::shared_ptr<const Sheet> sheet_;
    const Sequence* sequence_ = nullptr;
    int frame_ = 1;
    Frames played_ = 0;
    bool playing_ = false;
    Subscription playback_;  // Kept through a pause, so that changing the sequence allocates nothing.
};

}  // namespace engine
