#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/paint/changes.hpp"
#include "engine/paint/painter.hpp"
#include "host/video/bitmap.hpp"
#include "host/video/presenter.hpp"
#include "host/video/sdlVideo.hpp"
#include "host/video/submitter.hpp"
#include "host/video/textureCache.hpp"

namespace host {

/// An SDL window, shown or not, with its renderer and its textures: it paints the layers into a frame, finds where
/// the frame differs from the last, and hands it to its `Presenter`.
class Display {
public:
    using Mode = Showing;
    using Layers = std::initializer_list<const engine::Object*>;

    /// Throws `std::runtime_error` when there is nothing to draw on. A window opens at the size that suits the
    /// desktop, unless `windowSize` says otherwise.
    Display(Mode mode, Pictures& pictures, Fonts& fonts, std::optional<engine::Size> windowSize = {});

    SDL_Window& window() const { return *window_; }
    engine::Viewport viewport() const;
    std::size_t textureBytes() const { return textures_.bytes(); }
    /// How frames reach the window, in a word.
    std::string_view way() const { return presenter_->way(); }

    /// Readies the layers' picture, back to front, for the next `present`, drawing only what differs from the last
    /// one's. When nothing does, there is nothing to present.
    engine::Redrawn show(Layers layers);
    /// The next `show` draws everything, from nothing that stayed of the frames before: what the window showed, or
    /// the textures that were drawn on, may be lost.
    void redrawWhole() { redrawWhole_ = true; }
    /// The renderer lost every texture, as when the driver was reset: they are made anew, and the next `show` draws
    /// everything.
    void remakeTextures() {
        textures_.remakeAll();
        redrawWhole_ = true;
    }
    /// The last frame, as `show` found it.
    const engine::DrawList& shown() const { return shown_; }
    /// Shows in the window what `show` readied.
    void present() { presenter_->present(); }
    /// Waits until what was drawn has become pixels.
    void finish();

    /// Draws the layers into memory instead. Empty when the renderer cannot.
    Bitmap capture(Layers layers, const engine::Viewport& viewport, engine::Color ground);

    // For tests and benchmarks, which hold what the window shows against a frame drawn whole.

    /// What `show` readied in the window, until the next `present`.
    Bitmap shownPicture();
    /// What drawing the last frame whole gives where the presenter draws, leaving what it drew there as it was.
    Bitmap drawnWhole();
    /// Hands the last frame's vertices to SDL once more, as one whole.
    void drawAgain() { submitter_.whole(Target::window(), shown_, engine::kBlack); }

private:
    void paint(Layers layers, const engine::Viewport& viewport);

    SdlVideo video_;
    /// A window shows its first picture as soon as it can, and warms up before it draws the next.
    enum class WarmUp { afterFirstPicture, beforeNextPicture, done } warmUp_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    TextureCache textures_;
    engine::Painter painter_{textures_};
    Submitter submitter_;
    std::unique_ptr<Presenter> presenter_;

    engine::DrawList shown_;
    engine::Viewport shownViewport_;
    std::uint64_t shownGeneration_ = 0;
    bool redrawWhole_ = true;
    engine::Changes changes_;
};

}  // namespace host
