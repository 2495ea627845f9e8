#include "engine/device/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/device/InputEvents.h"
#include "engine/runtime/App.h"

namespace engine {
namespace {

constexpr glm::ivec2 smallestWindow{320, 180};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the 3D view has a target of its own

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    glm::ivec2 size = options.size;
    int position = SDL_WINDOWPOS_CENTERED;
    if (options.fullscreen && !options.offscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Where no window manager makes it fill the screen, a window of the screen's size still does.
        if (SDL_Rect screen; SDL_GetDisplayBounds(0, &screen) == 0) {
            size = {screen.w, screen.h};
            position = 0;
        }
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), position, position, size.x, size.y, flags);
    if (!window) Fail("cannot open a window with OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(window, smallestWindow.x, smallestWindow.y);
    return window;
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event that they send
    } else {
        // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen. Wayland cannot
        // work without its folder, and would say so on stderr. SDL_VIDEODRIVER in the environment still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
    }
    // Fingers and the mouse are told apart, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowOptions& options)
    : video(options.offscreen),
      window(OpenWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("cannot start OpenGL ES 3.0");
    // The game paces its own frames, at rates that do not divide a monitor's.
    SDL_GL_SetSwapInterval(0);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::IsMinimized() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::PumpEvents(App& app) {
    SDL_PumpEvents();
    glm::ivec2 points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    app.screen.size = PixelSize();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) app.Quit();
        FeedInput(event, {Vec2(glm::max(points, 1)), app.screen.Size()}, app.input);
    }
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

}  // namespace engine
