/*
 * Picks how frames reach the window: by parts if that opens, else by age, else through a copy. The
 * environment variable can force "whole" or "copy", or skip the parts with "age".
 */
#include "host/video/openPresenter.hpp"

#include <string_view>

#include "host/video/agePresenter.hpp"
#include "host/video/copyPresenter.hpp"
#include "host/video/partPresenter.hpp"
#include "host/video/swapPresenter.hpp"

namespace host {

std::unique_ptr<Presenter> openPresenter(SDL_Window& window, SDL_Renderer& renderer, Submitter& submitter, bool shown) {
    const char* asked = SDL_getenv("VELGRIN_REDRAW");
    const std::string_view redraw = asked ? asked : "";
    if (redraw == "whole") return std::make_unique<SwapPresenter>(renderer, submitter);
    // A window that is not shown gets this one whatever was asked, short of "whole".
    if (!shown) return PartPresenter::unseen(renderer, submitter);
    if (redraw != "copy" && redraw != "age") {
        if (auto part = PartPresenter::open(window, renderer, submitter)) return part;
    }
    if (redraw != "copy") {
        if (auto age = AgePresenter::open(window, renderer, submitter, redraw == "age")) return age;
    }
    return std::make_unique<CopyPresenter>(renderer, submitter);
}

}  // namespace host
