#pragma once

#include <initializer_list>

#include "engine/paint/painter.hpp"
#include "host/video/textureCache.hpp"

namespace host {

/// An SDL window, shown or not, with its renderer and its textures.
class Display {
public:
    enum class Mode { window, hidden };
    using Layers = std::initializer_list<const engine::Object*>;

    /// Throws `std::runtime_error` when there is nothing to draw on. A window opens at the size that suits the
    /// desktop, unless `windowSize` says otherwise.
    Display(Mode mode, Pictures& pictures, Fonts& fonts, std::optional<engine::Size> windowSize = {});

    SDL_Window& window() const { return *window_; }
    engine::Viewport viewport() const;
    std::size_t textureBytes() const { return textures_.bytes(); }

    /// Has the driver compile now what it would otherwise stall a later frame for.
    void warmUp();
    /// Draws the layers, back to front, for the next `present`.
    const engine::DrawList& draw(Layers layers);
    void drawAgain() { submit(engine::kBlack); }
    void finish();
    void present() { SDL_RenderPresent(renderer_.get()); }

    /// Draws the layers into memory instead. Empty when the renderer cannot.
    Bitmap capture(Layers layers, const engine::Viewport& viewport, engine::Color ground);

private:
    /// Keeps SDL's video running. SDL counts its users, so there may be several displays.
    class Video {
    public:
        explicit Video(Mode mode);
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void paint(Layers layers, const engine::Viewport& viewport);
    void submit(engine::Color ground);

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    TextureCache textures_;
    engine::Painter painter_{textures_};
};

}  // namespace host
