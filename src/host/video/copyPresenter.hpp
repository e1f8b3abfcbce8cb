#pragma once

#include <memory>

#include "host/video/presenter.hpp"
#include "host/video/steadyBack.hpp"
#include "host/video/windowBlit.hpp"

namespace host {

/// For a window that can neither show a part of itself nor say what its back buffer holds: every frame, whole or in
/// part, is drawn into a copy of the window, all of which is then copied to the window and swapped in. Drawing them
/// all on one target gives every pixel that a part leaves alone as a frame drawn whole gives it. The copy to the
/// window is OpenGL's blit where there is one.
class CopyPresenter final : public Presenter {
public:
    CopyPresenter(SDL_Renderer& renderer, Submitter& submitter)
        : renderer_(renderer), submitter_(submitter), back_(renderer, submitter), blit_(WindowBlit::open(renderer)) {}

    std::string_view way() const override { return "copy"; }
    engine::Redrawn draw(const Frame& frame) override;
    void present() override { SDL_RenderPresent(&renderer_); }
    void forget() override;
    Target canvas() const override { return copy_ ? Target{copy_.get()} : Target::window(); }

private:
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
