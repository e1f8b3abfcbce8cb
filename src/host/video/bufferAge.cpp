/*
 * Finds out whether the window's OpenGL driver can tell the age of its back buffer, trying GLX
 * first and then EGL, and gives nothing where neither can. What is found at opening, the display,
 * the window or surface and the driver's functions, is kept and used for every later query and
 * swap. The result therefore belongs to that one window and renderer, and must not be used after
 * the renderer is gone. Its `swap` ends a frame in place of a call to SDL_RenderPresent.
 */
#include "host/video/bufferAge.hpp"

#include <cmath>
#include <vector>

#include <SDL_egl.h>
#include <SDL_syswm.h>

#include "host/video/glxWindow.hpp"

namespace host {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

/// GLX's, through `GLX_EXT_buffer_age`. The swap is SDL's own.
class GlxBufferAge final : public BufferAge {
public:
    using QueryDrawable = void (*)(::Display* display, ::Window drawable, int attribute, unsigned int* value);
    static constexpr int kBackBufferAge = 0x20F4;  // GLX_BACK_BUFFER_AGE_EXT

    GlxBufferAge(SDL_Renderer& renderer, const GlxWindow& glx, QueryDrawable query)
        : renderer_(renderer), display_(glx.display), window_(glx.window), query_(query) {}

    int age() override {
        unsigned int age = 0;
        // The query returns no status, so an age it leaves unset stays 0, which means unknown.
        query_(display_, window_, kBackBufferAge, &age);
        return static_cast<int>(age);
    }
    void swap(std::span<const engine::Box>, engine::Size) override { SDL_RenderPresent(&renderer_); }

private:
    SDL_Renderer& renderer_;
    ::Display* display_;
    ::Window window_;
    QueryDrawable query_;
};

// Each step that fails gives null, which sends the caller on to EGL.
std::unique_ptr<BufferAge> openGlx(SDL_Window& window, SDL_Renderer& renderer, bool asked) {
    using ClientString = const char* (*)(::Display* display, int name);
    constexpr int kExtensions = 3;  // GLX_EXTENSIONS
    constexpr std::string_view kBufferAge = "GLX_EXT_buffer_age";
    const std::optional<GlxWindow> glx = GlxWindow::of(window, renderer);
    if (!glx) return nullptr;
    const auto clientString = glFunction<ClientString>("glXGetClientString");
    // The client's list is fetched only when `asked`, and may still be null, so it is tested
    // before it is searched.
    const char* client = asked && clientString ? clientString(glx->display, kExtensions) : nullptr;
    if (!glx->offers(kBufferAge) && !(client && listed(client, kBufferAge))) return nullptr;
    const auto query = glFunction<GlxBufferAge::QueryDrawable>("glXQueryDrawable");
    // An extension that is listed is of no use without the function to query it.
    return query ? std::make_unique<GlxBufferAge>(renderer, *glx, query) : nullptr;
}

#else

// Without SDL's X11 driver there is no GLX to ask, and EGL is tried straight away.
std::unique_ptr<BufferAge> openGlx(SDL_Window&, SDL_Renderer&, bool) {
    return nullptr;
}

#endif

using EglLibrary = Owned<void, SDL_UnloadObject>;

/// EGL's, through `EGL_EXT_buffer_age`, and a swap that names the boxes where the driver offers one.
class EglBufferAge final : public BufferAge {
public:
    using GetCurrentDisplay = EGLDisplay (*)();
    using GetCurrentSurface = EGLSurface (*)(EGLint which);
    using QueryString = const char* (*)(EGLDisplay display, EGLint name);
    using QuerySurface = EGLBoolean (*)(EGLDisplay display, EGLSurface surface, EGLint attribute, EGLint* value);
    using SwapWithDamage = EGLBoolean (*)(EGLDisplay display, EGLSurface surface, const EGLint* rects, EGLint count);
    static constexpr EGLint kBufferAge = 0x313D;  // EGL_BUFFER_AGE_EXT

    EglBufferAge(SDL_Renderer& renderer, EglLibrary library, EGLDisplay display, EGLSurface surface, QuerySurface query,
                 SwapWithDamage swapWithDamage)
        : renderer_(renderer),
          library_(std::move(library)),
          display_(display),
          surface_(surface),
          query_(query),
          swapWithDamage_(swapWithDamage) {}

    int age() override {
        EGLint age = 0;
        // A failed query counts as an unknown age, which makes no promise about the buffer.
        return query_(display_, surface_, kBufferAge, &age) == EGL_TRUE ? age : 0;
    }

    void swap(std::span<const engine::Box> changed, engine::Size pixels) override {
        // With no damage swap, or no box to name, SDL presents the frame in the plain way.
        if (!swapWithDamage_ || changed.empty()) return SDL_RenderPresent(&renderer_);
        // SDL batches its drawing and would send it when presenting. This swap goes past SDL, so
        // what is still queued must be sent first or it would miss the frame.
        SDL_RenderFlush(&renderer_);
        // EGL counts rows from the bottom, and takes each box as left, bottom, width and height.
        rects_.clear();
        // Boxes are rounded outwards so that pixels covered in part are included. With 100 rows, a
        // box from 10.4, 20.6 to 30.2, 40.3 becomes left 10, bottom 100 - 41 = 59, width 31 - 10 =
        // 21 and height 41 - 20 = 21.
        for (const engine::Box& box : changed) {
            const auto left = static_cast<EGLint>(std::floor(box.left));
            const auto bottom = static_cast<EGLint>(std::ceil(box.bottom));
            rects_.insert(rects_.end(), {left, static_cast<EGLint>(pixels.height) - bottom,
                                         static_cast<EGLint>(std::ceil(box.right)) - left,
                                         bottom - static_cast<EGLint>(std::floor(box.top))});
        }
        // The count is of boxes, not of numbers: there are four numbers to each.
        swapWithDamage_(display_, surface_, rects_.data(), static_cast<EGLint>(changed.size()));
    }

private:
    SDL_Renderer& renderer_;
    // Keeps libEGL loaded for as long as the function pointers below may be called.
    EglLibrary library_;
    EGLDisplay display_;
    EGLSurface surface_;
    QuerySurface query_;
    SwapWithDamage swapWithDamage_;
    // A member so that its memory is used again from one swap to the next.
    std::vector<EGLint> rects_;
};

// Null when the library has no such name. The cast checks nothing, so the caller must name the
// right signature.
template <class Function>
Function eglFunction(void* library, const char* name) {
    return reinterpret_cast<Function>(SDL_LoadFunction(library, name));
}

// EGL's own library is asked, not the renderer's: where the renderer's context is GLX's, EGL has no surface current
// and says so, where GLX could hand out a stub for any name.
std::unique_ptr<BufferAge> openEgl(SDL_Renderer& renderer) {
    using GetProcAddress = void* (*)(const char* name);
    // Every early return below unloads the library again; success hands it to the object.
    EglLibrary library(SDL_LoadObject("libEGL.so.1"));
    if (!library) return nullptr;
    void* egl = library.get();
    const auto currentDisplay = eglFunction<EglBufferAge::GetCurrentDisplay>(egl, "eglGetCurrentDisplay");
    const auto currentSurface = eglFunction<EglBufferAge::GetCurrentSurface>(egl, "eglGetCurrentSurface");
    const auto queryString = eglFunction<EglBufferAge::QueryString>(egl, "eglQueryString");
    const auto query = eglFunction<EglBufferAge::QuerySurface>(egl, "eglQuerySurface");
    const auto procAddress = eglFunction<GetProcAddress>(egl, "eglGetProcAddress");
    if (!currentDisplay || !currentSurface || !queryString || !query || !procAddress) return nullptr;
    SDL_RenderFlush(&renderer);
    // EGL answers for the context current on the calling thread, so this has to run on the
    // renderer's thread.
    const EGLDisplay display = currentDisplay();
    const EGLSurface surface = currentSurface(EGL_DRAW);
    const char* extensions = display != EGL_NO_DISPLAY ? queryString(display, EGL_EXTENSIONS) : nullptr;
    if (surface == EGL_NO_SURFACE || !extensions || !listed(extensions, "EGL_EXT_buffer_age")) return nullptr;
    EglBufferAge::SwapWithDamage swapWithDamage = nullptr;
    // The KHR form is preferred and the EXT one taken only if that gave no function. Both take the
    // same arguments, so one pointer type serves. With neither, the pointer stays null and `swap`
    // presents through SDL.
    for (const auto& [extension, function] :
         {std::pair{"EGL_KHR_swap_buffers_with_damage", "eglSwapBuffersWithDamageKHR"},
          std::pair{"EGL_EXT_swap_buffers_with_damage", "eglSwapBuffersWithDamageEXT"}}) {
        if (!swapWithDamage && listed(extensions, extension)) {
            // Extension functions need not be exported by the library, so EGL itself is asked for
            // them.
            swapWithDamage = reinterpret_cast<EglBufferAge::SwapWithDamage>(procAddress(function));
        }
    }
    return std::make_unique<EglBufferAge>(renderer, std::move(library), display, surface, query, swapWithDamage);
}

}  // namespace

std::unique_ptr<BufferAge> BufferAge::open(SDL_Window& window, SDL_Renderer& renderer, bool asked) {
    SDL_RendererInfo info;
    // Six letters are compared so that "opengl", "opengles" and "opengles2" all pass. Other
    // renderers have no GL back buffer to ask about.
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl") {
        return nullptr;
    }
    if (auto glx = openGlx(window, renderer, asked)) return glx;
    return openEgl(renderer);
}

}  // namespace host
