#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/DrawList.h"

namespace platform {

// The desktop (or phone) window the game is played in, opened by the backend: turns the system's
// events into engine input and application events, and shows the frames. The reference screen is
// letterboxed into whatever size the window has; on high-DPI screens it draws at the full pixel
// resolution.
class Window {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    virtual ~Window() = default;

    // Hands every waiting system event to the engine: the primary button or first finger as the
    // pointer (in reference-screen pixels; the bars clamp to the edge), key presses by name (the
    // phone's back key as "Escape"), F11 toggling fullscreen, closing as Quit, and losing focus or
    // being minimised as Pause(true) (Pause(false) on return), once per change.
    virtual void PumpEvents() = 0;
    // Draws and shows the frame, unless it equals the last one shown and the window kept its size
    // (a still page then costs next to nothing). Returns whether it presented.
    virtual bool Present(const DrawList& list) = 0;
    virtual uint64_t PresentedFrames() const = 0;

    // The drawable size in pixels (larger than the window's size on high-DPI screens).
    virtual glm::ivec2 PixelSize() const = 0;
    // As the engine's identity names the game.
    virtual std::string Title() const = 0;
    virtual bool Fullscreen() const = 0;
    virtual void SetFullscreen(bool fullscreen) = 0;
    // On by default: Present waits for the display, so frames never tear.
    virtual void SetVsync(bool vsync) = 0;
};

}  // namespace platform
