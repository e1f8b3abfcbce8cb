#pragma once

#include <span>
#include <string_view>

#include "engine/paint/changes.hpp"
#include "host/video/submitter.hpp"

namespace host {

/// A frame as the window is to show it: all of its triangles, the size of the window's pixels, and the boxes where
/// it can differ from the last frame.
struct Frame {
    const engine::DrawList& list;
    engine::Size pixels;
    /// Empty when the frame is to be drawn whole.
    std::span<const engine::Box> changed;
    /// How many pieces it begins with that are the same as the last frame's.
    std::size_t sameAtBack = 0;
    /// Whether those are known to stay, so that a picture of them may be made at once.
    bool steady = false;
};

/// How a frame reaches the window. One is chosen when the window opens (`openPresenter`), and it lasts as long as
/// the window; each kind stands in a file of its own.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// The way it takes, in a word, as the console names it: "part", "age", "copy" or "whole".
    virtual std::string_view way() const = 0;
    /// Draws the frame for the next `present`, whole or only within its boxes, and says which it did.
    virtual engine::Redrawn draw(const Frame& frame) = 0;
    /// Shows in the window what `draw` drew.
    virtual void present() = 0;
    /// Lets go of all that it holds of the frames before, which may be lost or no longer fit. The next frame that it
    /// draws starts from nothing.
    virtual void forget() = 0;
    /// Where it draws the frames, which holds the last one until the next is drawn: the window's own, or a copy of
    /// the window.
    virtual Target canvas() const { return Target::window(); }
};

}  // namespace host
