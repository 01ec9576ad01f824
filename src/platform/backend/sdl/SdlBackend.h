#pragma once

#include <memory>
#include <string>

#include "platform/system/Backend.h"

namespace platform {

// The engine on SDL2 and its libraries. Windowed: a window, a sound device (silence when there is
// none) and the desktop's browser and clipboard. Off screen: no window, silent sound that keeps
// time, addresses and clipboard text to the log; pictures, fonts and screenshots are the same
// in both, so a headless run draws what a windowed one shows.
class SdlBackend final : public Backend {
public:
    enum class Kind { Windowed, Offscreen };

    explicit SdlBackend(Kind kind);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Kind GetKind() const { return kind_; }

    Graphics& GetGraphics() override;
    Desktop& GetDesktop() override;
    std::unique_ptr<FontSource> OpenFonts(const FontFaces& faces) override;
    std::unique_ptr<AudioOutput> OpenAudio() override;
    std::unique_ptr<Window> OpenWindow(Engine& engine, glm::ivec2 size, std::string& error) override;
    bool DisplayConfigured() override;
    bool DisplayAvailable() override;

private:
    Kind kind_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<Desktop> desktop_;
};

}  // namespace platform
