#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/DrawList.h"

namespace platform {

class Engine;

// The desktop (or phone) window the game is played in: turns the system's events into engine
// input and application events, and shows the frames. The reference screen is letterboxed into
// whatever size the window has; on high-DPI screens it draws at the full pixel resolution.
class Window {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Opens a resizable window titled as the engine's identity says ({0,0}: portrait 540x960). Null with `error`
    // set when there is no display or no way to draw into it. The engine must outlive the window.
    static std::unique_ptr<Window> Open(Engine& engine, glm::ivec2 size, std::string& error);
    // Whether a window could be opened here at all (the video system starts).
    static bool DisplayAvailable();
    // A free look at the environment: false only when this desktop plainly has no display to
    // talk to (on Linux: no DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER), so a run can stop
    // before starting anything else.
    static bool DisplayConfigured();

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every waiting system event to the engine: the left mouse button or first finger as
    // the pointer (in reference-screen pixels; the bars clamp to the edge), key presses by SDL's
    // key name (the phone's back key as "Escape"), F11 toggling fullscreen, closing as Quit, and
    // losing focus or being minimised as Pause(true) (Pause(false) on return), once per change.
    void PumpEvents();
    // Draws and shows the frame, unless it equals the last one shown and the window kept its size
    // (a still page then costs next to nothing). Returns whether it presented.
    bool Present(const DrawList& list);
    uint64_t PresentedFrames() const;

    // The drawable size in pixels (larger than the window's size on high-DPI screens).
    glm::ivec2 PixelSize() const;
    std::string Title() const;
    bool Fullscreen() const;
    void SetFullscreen(bool fullscreen);
    // On by default: Present waits for the display, so frames never tear.
    void SetVsync(bool vsync);

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
