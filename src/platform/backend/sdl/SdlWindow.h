#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Window.h"

namespace platform {

class Engine;

// The window through SDL: its renderer draws with the GPU where it can, in software otherwise.
class SdlWindow final : public Window {
public:
    // Opens a resizable window titled as the engine's identity says ({0,0}: portrait 540x960). Null with `error`
    // set when there is no display or no way to draw into it. The engine must outlive the window.
    static std::unique_ptr<SdlWindow> Open(Engine& engine, glm::ivec2 size, std::string& error);
    // Whether a window could be opened here at all (the video system starts).
    static bool DisplayAvailable();
    // False only when this desktop plainly has no display to talk to (on Linux: no DISPLAY,
    // WAYLAND_DISPLAY or SDL_VIDEODRIVER).
    static bool DisplayConfigured();

    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Mouse, touch and keys by SDL's key names (the phone's back key as "Escape").
    void PumpEvents() override;
    bool Present(const DrawList& list) override;
    uint64_t PresentedFrames() const override;
    glm::ivec2 PixelSize() const override;
    std::string Title() const override;
    bool Fullscreen() const override;
    void SetFullscreen(bool fullscreen) override;
    void SetVsync(bool vsync) override;

private:
    struct Impl;
    explicit SdlWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
