#include "host/video/partPresenter.hpp"

#include <cmath>
#include <string_view>

#include <SDL_syswm.h>

namespace host {

#if defined(SDL_VIDEO_DRIVER_X11)

struct PartPresenter::Driver {
    using CopySubBuffer = void (*)(::Display* display, ::Window drawable, int x, int y, int width, int height);

    ::Display* display = nullptr;
    ::Window window = 0;
    CopySubBuffer copySubBuffer = nullptr;
};

namespace {

using QueryExtensions = const char* (*)(::Display* display, int screen);
using CurrentDrawable = ::Window (*)();

bool listed(std::string_view list, std::string_view name) {
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(' ', start), list.size());
        if (list.substr(start, end - start) == name) return true;
        start = end + 1;
    }
    return false;
}

template <class Function>
Function find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

std::unique_ptr<PartPresenter> PartPresenter::open(SDL_Window& window, SDL_Renderer& renderer, Submitter& submitter) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl") return nullptr;
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) return nullptr;

    // The renderer's context is current once SDL has drawn; it is GLX's, and not EGL's, when GLX knows its window.
    SDL_RenderFlush(&renderer);
    const auto queryExtensions = find<QueryExtensions>("glXQueryExtensionsString");
    const auto currentDrawable = find<CurrentDrawable>("glXGetCurrentDrawable");
    auto driver = std::make_unique<Driver>();
    driver->display = system.info.x11.display;
    driver->window = system.info.x11.window;
    driver->copySubBuffer = find<Driver::CopySubBuffer>("glXCopySubBufferMESA");
    if (!queryExtensions || !currentDrawable || !driver->copySubBuffer || currentDrawable() != driver->window) {
        return nullptr;
    }
    const char* extensions = queryExtensions(driver->display, XDefaultScreen(driver->display));
    if (!extensions || !listed(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
    return std::unique_ptr<PartPresenter>(new PartPresenter(renderer, submitter, std::move(driver)));
}

void PartPresenter::present() {
    SDL_RenderFlush(&renderer_);
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, nullptr, &height);
    for (const engine::Box& box : drawn_) {
        // GLX counts rows from the bottom.
        const int left = static_cast<int>(std::floor(box.left));
        const int bottom = static_cast<int>(std::ceil(box.bottom));
        const int width = static_cast<int>(std::ceil(box.right)) - left;
        const int rows = bottom - static_cast<int>(std::floor(box.top));
        driver_->copySubBuffer(driver_->display, driver_->window, left, height - bottom, width, rows);
    }
    XFlush(driver_->display);
    drawn_.clear();
}

#else

struct PartPresenter::Driver {};

std::unique_ptr<PartPresenter> PartPresenter::open(SDL_Window&, SDL_Renderer&, Submitter&) {
    return nullptr;
}

void PartPresenter::present() {}

#endif

PartPresenter::PartPresenter(SDL_Renderer& renderer, Submitter& submitter, std::unique_ptr<Driver> driver)
    : renderer_(renderer), submitter_(submitter), back_(renderer, submitter), driver_(std::move(driver)) {}

// What was drawn for the window stays there, since nothing swaps it away: a part is drawn over the last frame.
engine::Redrawn PartPresenter::draw(const Frame& frame) {
    const std::size_t due = back_.follow(frame);
    if (due > 0) back_.make(Target::window(), frame, due);
    if (due > 0 || frame.changed.empty()) {
        submitter_.whole(Target::window(), frame.list, engine::kBlack);
        drawn_.assign(1, engine::Box{0, 0, frame.pixels.width, frame.pixels.height});
        return engine::Redrawn::whole;
    }
    submitter_.within(Target::window(), frame.list, frame.changed, frame.pixels, back_.picture());
    drawn_.insert(drawn_.end(), frame.changed.begin(), frame.changed.end());
    return engine::Redrawn::part;
}

PartPresenter::~PartPresenter() = default;

}  // namespace host
