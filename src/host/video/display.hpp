#pragma once

#include <initializer_list>

#include "engine/paint/changes.hpp"
#include "engine/paint/painter.hpp"
#include "host/video/partPresenter.hpp"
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

    /// Readies the layers' picture, back to front, for the next `present`, drawing only what differs from the last
    /// one's. When nothing does, there is nothing to present.
    engine::Redrawn show(Layers layers);
    /// The next `show` draws everything, since what the window showed may be lost.
    void redrawWhole() { redrawWhole_ = true; }
    /// The last frame, as `show` found it.
    const engine::DrawList& shown() const { return shown_; }
    /// What `show` readied, until the next `present`.
    Bitmap shownPicture();
    /// Hands the last frame's vertices to SDL once more, as one whole.
    void drawAgain() { submit(shown_, engine::kBlack); }
    void finish();
    /// Shows in the window what `show` readied.
    void present();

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

    /// Has the driver compile now what it would otherwise stall a later frame for. A pixel of the window is then
    /// to be drawn again.
    void warmUp();
    void warmUpParts(SDL_Texture& texture);
    void paint(Layers layers, const engine::Viewport& viewport);
    /// The window keeps what was drawn for it, so a part is drawn there, and only that part is shown.
    engine::Redrawn showPartInWindow();
    /// A picture of the window is kept, so a part is drawn there and then all of it is copied over.
    engine::Redrawn showPart();
    /// Finds the pixels that each of the last frame's pieces can touch.
    void measurePieces();
    /// Turns the drawing to a picture the size of the window, made anew if the window has changed its size. False
    /// when it cannot.
    bool drawOn(OwnedTexture& picture);
    /// Follows how many pieces at the back stay the same, and draws them into a picture of their own once they have
    /// for a while.
    void keepBack();
    void submit(const engine::DrawList& list, engine::Color ground);
    void submitWithin(const engine::Box& box);
    /// Those of the list's pieces from `first` to `end` that reach into the box, in runs of one batch each. The list
    /// is the last frame's, or a copy of it with the same pieces.
    void submitPieces(const engine::DrawList& list, std::size_t first, std::size_t end, const engine::Box& box);
    void copyBack(const SDL_Rect& area);
    void submitTriangles(const engine::DrawList& list, const engine::Batch& batch, int firstIndex, int indexCount,
                         const engine::Box& clip);

    Video video_;
    /// A window shows its first picture as soon as it can, and warms up before it draws the next.
    enum class WarmUp { afterFirstPicture, beforeNextPicture, done } warmUp_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    /// Only for a window whose driver can show a part of it.
    std::unique_ptr<PartPresenter> partPresenter_;
    TextureCache textures_;
    engine::Painter painter_{textures_};

    engine::DrawList shown_;
    engine::Viewport shownViewport_;
    std::uint64_t shownGeneration_ = 0;
    bool redrawWhole_ = true;
    engine::Changes changes_;
    std::vector<engine::Box> piecePixels_;
    /// What `present` shows of the window, when not all of it.
    std::vector<engine::Box> presentedPart_;
    /// Whether what was drawn for the window still holds the last picture, as it does until a swap of buffers
    /// leaves no telling what it holds.
    bool windowHoldsShown_ = false;
    OwnedTexture kept_;
    /// Whether `kept_` holds the last picture shown. A frame drawn whole goes straight to the window instead.
    bool keptIsShown_ = false;
    /// The first `backPieces_` pieces of the frame alone: a part is redrawn from a copy of this rather than from
    /// black, and only the pieces in front are drawn over it. None while `backPieces_` is 0.
    OwnedTexture back_;
    std::size_t backPieces_ = 0;
    /// For a window, `back_` is drawn from this copy of the frame, upside down.
    engine::DrawList flipped_;
    /// The fewest pieces that the frames have begun with unchanged, over the last `steadyFrames_` that drew a part.
    std::size_t steadyPieces_ = 0;
    int steadyFrames_ = 0;
};

}  // namespace host
