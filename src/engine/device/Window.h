#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Math.h"

struct SDL_Window;

namespace engine {

class App;

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false;  // needs no display, and gets no input
};

// A resizable window with a current OpenGL ES 3.0 context. Make it before whatever draws, so that it goes last.
class Window {
public:
    // Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL.
    explicit Window(const WindowOptions& options);

    // On a high-DPI display these are more than the size that was asked for.
    glm::ivec2 PixelSize() const;
    bool IsMinimized() const;
    // Hands the App what has happened since the last call: input, a new size, the wish to close.
    void PumpEvents(App& app);
    void Present();

private:
    // SDL's video subsystem, for as long as it lives.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace engine
