/*
 * Gives the thread an OpenGL ES context without a window or surface, unless it already has one,
 * and then starts the world's graphics. The context is left current on return, which lets a later
 * world reuse it.
 */
#include "Platform/Desktop/Offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "Engine/Core/Screen.h"
#include "Engine/Render/Graphics.h"
#include "Platform/Desktop/SoftwareRenderer.h"

namespace Platform::Desktop {

using namespace Engine;

void DrawOffscreen() {
    // The context is the thread's, and serves one world after another.
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
        const Screen& screen = World::Get<Screen>();
        // This must come before `eglInitialize`, which may start the renderer, because the thread
        // count is not taken up afterwards.
        SizeSoftwareRenderer(screen.Width() * screen.Height());
        const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        const EGLContext context = eglInitialize(display, nullptr, nullptr)
                                       ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version)
                                       : EGL_NO_CONTEXT;
        // With no surface bound, there is no default framebuffer to draw into.
        if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
            throw std::runtime_error("Cannot draw offscreen: OpenGL ES 3 is not available");
    }
    World::Get<Graphics>().StartDrawing(false);
}

}
