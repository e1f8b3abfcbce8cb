#pragma once

#include "host/video/presenter.hpp"

namespace host {

/// Draws every frame whole where the window's frame is drawn, and swaps it in.
class SwapPresenter final : public Presenter {
public:
    SwapPresenter(SDL_Renderer& renderer, Submitter& submitter) : renderer_(renderer), submitter_(submitter) {}

    std::string_view way() const override { return "whole"; }
    engine::Redrawn draw(const Frame& frame) override;
    void present() override { SDL_RenderPresent(&renderer_); }
    void forget() override {}

private:
    SDL_Renderer& renderer_;
    Submitter& submitter_;
};

}  // namespace host
