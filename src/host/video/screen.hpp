#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/graphics.hpp"
#include "engine/paint/changes.hpp"

namespace engine {
class Runtime;
}

namespace host {

class Bitmap;
class Display;
class Fonts;
class Pictures;

/// The desktop's graphics. Measuring needs no display; drawing goes to the `Window` if there is one, and otherwise
/// to a hidden surface of the content's size, which is made when first needed.
class Screen : public engine::Graphics {
public:
    /// `onMissing` hears once of each picture or font that cannot be read.
    Screen(std::filesystem::path resourceRoot, std::function<void(std::string_view path)> onMissing);
    ~Screen() override;

    std::optional<engine::Size> pictureSize(std::string_view path) override;
    void keepReady(std::string_view path) override;
    double textWidth(std::string_view font, double size, std::string_view text) override;
    double lineHeight(std::string_view font, double size) override;
    engine::Box visibleArea() const override;
    std::size_t textureBytes() const override;
    std::optional<std::string> renderPng(const engine::Object& object, const engine::Box& area,
                                         double pixelsPerPoint) override;
    /// An open alert is in the picture too.
    std::optional<std::string> renderScreenPng(const engine::Group& stage) override;
    double layOutHtml(std::string_view html, double width, engine::Group& page) override;

    /// Draws the stage and the overlay as the window does: only what changed since the last call. The answer is the
    /// whole frame; when it was drawn whole, each of its batches took one draw call.
    const engine::DrawList& draw(const engine::Runtime& runtime);
    /// Shows in the window what the last `draw` readied.
    void present();
    /// What the last `draw` had to draw.
    engine::Redrawn redrawn() const { return redrawn_; }
    /// The picture that the last `draw` left, as the window would show it.
    Bitmap picture();
    /// What drawing the stage and the overlay whole gives, in memory. Empty when the renderer cannot.
    Bitmap redrawnWhole(const engine::Runtime& runtime);
    /// What drawing the last frame whole gives where `draw` draws, which meets pixels as the window does. What `draw`
    /// readied is still to be presented, over what it left there.
    Bitmap drawnWhole();
    /// Hands the last frame's vertices to SDL once more, all of them, and does nothing else: the yardstick for `draw`.
    void drawAgain();
    /// Waits until what was drawn has become pixels.
    void finish();

    /// Opens a window to draw in from now on, in place of the hidden surface, at the size that suits the desktop unless
    /// `size` says otherwise. Throws `std::runtime_error` when there is no display.
    Display& openWindow(std::optional<engine::Size> size);
    /// Draws on a hidden surface again, made when next needed.
    void closeWindow();
    /// Where drawing goes: the window, or else the hidden surface, which is made now if need be.
    Display& display();
    /// The picture's pixels as its file has them. Empty when there is no such picture.
    Bitmap pictureBitmap(std::string_view path);

private:
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Display> display_;
    engine::Redrawn redrawn_ = engine::Redrawn::nothing;
};

}  // namespace host
