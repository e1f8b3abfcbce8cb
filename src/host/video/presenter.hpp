#pragma once

#include <memory>
#include <span>

#include "engine/paint/changes.hpp"
#include "host/video/steadyBack.hpp"
#include "host/video/submitter.hpp"
#include "host/video/windowBlit.hpp"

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
};

/// How a frame reaches the window. One is chosen when the window opens, and it lasts as long as the window. Its
/// kinds stand side by side here, but for the one that needs a driver of its own, `PartPresenter`.
class Presenter {
public:
    /// `VELGRIN_REDRAW=whole` in the environment asks for a `SwapPresenter`, and `=copy` for a `CopyPresenter`;
    /// otherwise a window that can show a part of itself has a `PartPresenter`, and any other a `CopyPresenter`.
    static std::unique_ptr<Presenter> open(SDL_Window& window, SDL_Renderer& renderer, Submitter& submitter,
                                           bool shown);

    virtual ~Presenter() = default;

    /// Draws the frame for the next `present`, whole or only within its boxes, and says which it did.
    virtual engine::Redrawn draw(const Frame& frame) = 0;
    /// Shows in the window what `draw` drew.
    virtual void present() = 0;
    /// Lets go of all that it holds of the frames before, which may be lost or no longer fit.
    virtual void forget() {}
    /// Whether the window shows a copy of a texture, which meets the pixels as a texture does rather than as the
    /// window does: a full redraw to hold it against is then drawn in a texture too.
    virtual bool showsCopy() const { return false; }
    /// Draws the frame, which the window shows already, in each way that a later one may be drawn, so that the
    /// driver has what it needs for those ready.
    void warmUp(const Frame& frame);

protected:
    /// The picture of the pieces at the back that the boxes start from, if they do.
    virtual SteadyBack* back() { return nullptr; }
};

/// Draws every frame whole where the window's frame is drawn, and swaps it in.
class SwapPresenter final : public Presenter {
public:
    SwapPresenter(SDL_Renderer& renderer, Submitter& submitter) : renderer_(renderer), submitter_(submitter) {}

    engine::Redrawn draw(const Frame& frame) override;
    void present() override { SDL_RenderPresent(&renderer_); }

private:
    SDL_Renderer& renderer_;
    Submitter& submitter_;
};

/// For a window that cannot show a part of itself: a part is drawn into a copy of the window, all of which is then
/// copied to the window and swapped in. A frame drawn whole goes straight to the window, and the next part draws the
/// copy whole again. The copy to the window is OpenGL's blit where there is one.
class CopyPresenter final : public Presenter {
public:
    CopyPresenter(SDL_Renderer& renderer, Submitter& submitter)
        : renderer_(renderer), submitter_(submitter), back_(renderer, submitter), blit_(WindowBlit::open(renderer)) {}

    engine::Redrawn draw(const Frame& frame) override;
    void present() override { SDL_RenderPresent(&renderer_); }
    void forget() override;
    bool showsCopy() const override { return copyIsLast_; }

private:
    SteadyBack* back() override { return &back_; }
    engine::Redrawn drawWhole(const Frame& frame);
    /// Copies all of the copy to the window. False when it cannot.
    bool show(Target copy, engine::Size pixels);

    SDL_Renderer& renderer_;
    Submitter& submitter_;
    SteadyBack back_;
    std::unique_ptr<WindowBlit> blit_;
    OwnedTexture copy_;
    /// Whether `copy_` holds the last frame.
    bool copyIsLast_ = false;
};

}  // namespace host
