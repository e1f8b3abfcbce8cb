/*
 * Joins the stores of pictures and fonts to a display that is made on demand. Measuring asks the
 * stores alone, while drawing goes through `display()`, which makes a hidden surface unless
 * `openWindow` has put a window there. `draw` readies a frame and `present` shows it.
 */
#include "host/video/screen.hpp"

#include "engine/runtime.hpp"
#include "host/video/display.hpp"
#include "host/video/html.hpp"

namespace host {

// Both stores need the root and the callback, so the first gets copies and the second takes the
// originals. `pictures_` must stay declared before `fonts_`, or it would be given what was already
// moved away.
Screen::Screen(std::filesystem::path resourceRoot, std::function<void(std::string_view)> onMissing)
    : pictures_(std::make_unique<Pictures>(resourceRoot, onMissing)),
      fonts_(std::make_unique<Fonts>(std::move(resourceRoot), std::move(onMissing))) {}

// The types that the header only names are complete here. `display_` is declared last and so is
// destroyed first, while the stores that it was given still stand.
Screen::~Screen() = default;

std::optional<engine::Size> Screen::pictureSize(std::string_view path) {
    const Picture* picture = pictures_->find(path);
    return picture ? std::optional(picture->size) : std::nullopt;
}

void Screen::keepReady(std::string_view path) {
    pictures_->keep(path);
}

double Screen::textWidth(std::string_view font, double size, std::string_view text) {
    // Fonts measure at size 1, so a width of 0.5 at size 20 gives 10.
    return (*fonts_)[font].width(text) * size;
}

double Screen::lineHeight(std::string_view font, double size) {
    return (*fonts_)[font].lineHeight() * size;
}

engine::Box Screen::visibleArea() const {
    // Asking does not make a display; without one the content's own area is the answer.
    return display_ ? display_->viewport().visibleArea() : engine::kContentArea;
}

std::size_t Screen::textureBytes() const {
    return display_ ? display_->textureBytes() : 0;
}

std::optional<std::string> Screen::renderPng(const engine::Object& object, const engine::Box& area,
                                             double pixelsPerPoint) {
    try {
        // Making the hidden surface can fail as well, so `display()` is called inside the `try`.
        return display().capture({&object}, engine::Viewport::showing(area, pixelsPerPoint), engine::kClear).toPng();
    } catch (const SdlError&) {
        return std::nullopt;
    }
}

std::optional<std::string> Screen::renderScreenPng(const engine::Group& stage) {
    try {
        return redrawnWhole(stage.runtime()).toPng();
    } catch (const SdlError&) {
        return std::nullopt;
    }
}

double Screen::layOutHtml(std::string_view html, double width, engine::Group& page) {
    return host::layOutHtml(html, width, page);
}

const engine::DrawList& Screen::draw(const engine::Runtime& runtime) {
    redrawn_ = display().show({&runtime.stage(), &runtime.overlay()});
    // The list belongs to the display, so the reference must not be kept past `openWindow` or
    // `closeWindow`.
    return display().shown();
}

void Screen::present() {
    display().present();
}

Bitmap Screen::picture() {
    return display().shownPicture();
}

Bitmap Screen::redrawnWhole(const engine::Runtime& runtime) {
    return display().capture({&runtime.stage(), &runtime.overlay()}, display().viewport(), engine::kBlack);
}

Bitmap Screen::drawnWhole() {
    return display().drawnWhole();
}

void Screen::drawAgain() {
    display().drawAgain();
}

void Screen::finish() {
    display().finish();
}

Display& Screen::openWindow(std::optional<engine::Size> size) {
    // The old display goes before the new one is made, so the two never exist together. If opening
    // throws, none is left, and the next drawing makes a hidden one.
    display_.reset();
    display_ = std::make_unique<Display>(Display::Mode::window, *pictures_, *fonts_, size);
    return *display_;
}

void Screen::closeWindow() {
    display_.reset();
}

Bitmap Screen::pictureBitmap(std::string_view path) {
    const Picture* picture = pictures_->find(path);
    // The file is decoded anew at each call, and at its own size, never from the twin.
    return picture ? Bitmap::load(picture->file) : Bitmap();
}

Display& Screen::display() {
    if (!display_) display_ = std::make_unique<Display>(Display::Mode::hidden, *pictures_, *fonts_);
    return *display_;
}

}  // namespace host
