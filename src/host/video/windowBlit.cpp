#include "host/video/windowBlit.hpp"

#include <string_view>

#include <SDL_opengl.h>

namespace host {

struct WindowBlit::Gl {
    // OpenGL's first version has no names for the types of its own entry points.
    void(APIENTRY* getIntegerv)(GLenum name, GLint* value) = nullptr;
    GLboolean(APIENTRY* isEnabled)(GLenum capability) = nullptr;
    void(APIENTRY* enable)(GLenum capability) = nullptr;
    void(APIENTRY* disable)(GLenum capability) = nullptr;
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;

    class Kept;

    bool complete() const {
        return getIntegerv && isEnabled && enable && disable && genFramebuffers && deleteFramebuffers &&
               bindFramebuffer && framebufferTexture2D && checkFramebufferStatus && blitFramebuffer;
    }
};

namespace {

template <class Function>
void find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

/// Puts back, when it ends, the framebuffers that SDL had bound and its scissor test, the state of OpenGL's that a
/// blit reads or changes.
class WindowBlit::Gl::Kept {
public:
    explicit Kept(const Gl& gl) : gl_(gl) {
        gl.getIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_);
        gl.getIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_);
        scissor_ = gl.isEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    }
    ~Kept() {
        if (scissor_) gl_.enable(GL_SCISSOR_TEST);
        gl_.bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_));
        gl_.bindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_));
    }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

private:
    const Gl& gl_;
    GLint read_ = 0;
    GLint draw_ = 0;
    bool scissor_ = false;
};

std::unique_ptr<WindowBlit> WindowBlit::open(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl") return nullptr;
    auto gl = std::make_unique<Gl>();
    find(gl->getIntegerv, "glGetIntegerv");
    find(gl->isEnabled, "glIsEnabled");
    find(gl->enable, "glEnable");
    find(gl->disable, "glDisable");
    find(gl->genFramebuffers, "glGenFramebuffers");
    find(gl->deleteFramebuffers, "glDeleteFramebuffers");
    find(gl->bindFramebuffer, "glBindFramebuffer");
    find(gl->framebufferTexture2D, "glFramebufferTexture2D");
    find(gl->checkFramebufferStatus, "glCheckFramebufferStatus");
    find(gl->blitFramebuffer, "glBlitFramebuffer");
    if (!gl->complete()) return nullptr;
    return std::unique_ptr<WindowBlit>(new WindowBlit(renderer, std::move(gl)));
}

WindowBlit::WindowBlit(SDL_Renderer& renderer, std::unique_ptr<Gl> gl) : renderer_(renderer), gl_(std::move(gl)) {}

WindowBlit::~WindowBlit() {
    // Another display's context may be current by now, where the same name means another framebuffer.
    if (framebuffer_ != 0 && SDL_GL_MakeCurrent(window_, context_) == 0) gl_->deleteFramebuffers(1, &framebuffer_);
}

bool WindowBlit::ready() {
    // A framebuffer goes with the context it was made in, if the driver had to make the renderer a new one.
    if (SDL_GL_GetCurrentContext() != context_) framebuffer_ = 0;
    if (framebuffer_ != 0) return true;
    if (!SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) {
        gl_.reset();
        return false;
    }
    window_ = SDL_GL_GetCurrentWindow();
    context_ = SDL_GL_GetCurrentContext();
    gl_->genFramebuffers(1, &framebuffer_);
    return framebuffer_ != 0;
}

bool WindowBlit::toWindow(Target picture, engine::Size pixels) {
    if (!gl_ || !picture.texture) return false;
    // What SDL holds back must reach the picture first. Binding its texture makes the renderer's context current,
    // and says whether it is a texture of two dimensions, whose coordinates run to 1, that a framebuffer can read.
    SDL_RenderFlush(&renderer_);
    float right = 0;
    float bottom = 0;
    if (SDL_GL_BindTexture(picture.texture, &right, &bottom) != 0) return false;
    GLint texture = 0;
    gl_->getIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    SDL_GL_UnbindTexture(picture.texture);
    if (right != 1 || bottom != 1 || texture == 0 || !ready()) return false;

    const Gl::Kept kept(*gl_);
    gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl_->framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(texture),
                              0);
    const bool complete = gl_->checkFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        gl_->bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        gl_->disable(GL_SCISSOR_TEST);
        // OpenGL counts the window's rows from the bottom, and SDL draws a texture's first row at the top of the
        // picture: the picture is turned over on the way.
        const auto width = static_cast<GLint>(pixels.width);
        const auto height = static_cast<GLint>(pixels.height);
        gl_->blitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // So that the framebuffer does not keep a texture that SDL lets go of.
    gl_->framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    return complete;
}

}  // namespace host
