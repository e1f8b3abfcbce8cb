#pragma once

#include <memory>

#include "host/video/presenter.hpp"

namespace host {

/// Chooses how frames reach a window, the cheapest way that its driver offers first: showing a part of the window
/// (`PartPresenter`), drawing into a back buffer whose age the driver tells (`AgePresenter`), and else a copy of the
/// window (`CopyPresenter`). A surface that is not shown keeps what is drawn on it, as a window that shows a part
/// does. `VELGRIN_REDRAW` in the environment forces a way: `whole` draws every frame whole (`SwapPresenter`), `age`
/// takes the back buffer's age where the driver tells it, and `copy` the copy.
std::unique_ptr<Presenter> openPresenter(SDL_Window& window, SDL_Renderer& renderer, Submitter& submitter, bool shown);

}  // namespace host
