/*
 * Ties the engine's backend interface to its SDL parts. The kind given at construction picks the
 * desktop once, and later steers sound, window and display queries; graphics and fonts ignore it.
 * Graphics and desktop live as long as the backend and are lent by reference, while fonts, sound
 * and windows are handed to the caller.
 */
#include "platform/backend/sdl/SdlBackend.h"

#include "platform/backend/sdl/FontCache.h"
#include "platform/backend/sdl/MixerOutput.h"
#include "platform/backend/sdl/OffscreenDesktop.h"
#include "platform/backend/sdl/SdlDesktop.h"
#include "platform/backend/sdl/SdlGraphics.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/backend/sdl/SilentOutput.h"

namespace platform {

SdlBackend::SdlBackend(Kind kind) : kind_(kind), graphics_(std::make_unique<SdlGraphics>()) {
    if (kind_ == Kind::Windowed)
        desktop_ = std::make_unique<SdlDesktop>();
    else
        desktop_ = std::make_unique<OffscreenDesktop>();
}

SdlBackend::~SdlBackend() = default;

Graphics& SdlBackend::GetGraphics() { return *graphics_; }

Desktop& SdlBackend::GetDesktop() { return *desktop_; }

std::unique_ptr<FontSource> SdlBackend::OpenFonts(const FontFaces& faces) { return std::make_unique<FontCache>(faces); }

std::unique_ptr<AudioOutput> SdlBackend::OpenAudio() {
    // A mixer that does not open falls through to silence, so the caller gets an output in either
    // kind.
    if (kind_ == Kind::Windowed)
        if (std::unique_ptr<MixerOutput> mixer = MixerOutput::Open()) return mixer;
    return std::make_unique<SilentOutput>();
}

std::unique_ptr<Window> SdlBackend::OpenWindow(Engine& engine, glm::ivec2 size, std::string& error) {
    if (kind_ == Kind::Offscreen) {
        error = "this run draws off screen only";
        return nullptr;
    }
    return SdlWindow::Open(engine, size, error);
}

bool SdlBackend::DisplayConfigured() { return kind_ == Kind::Windowed && SdlWindow::DisplayConfigured(); }

// The kind is tested first, so an off-screen run answers false without SDL's video system being
// started for the probe.
bool SdlBackend::DisplayAvailable() { return kind_ == Kind::Windowed && SdlWindow::DisplayAvailable(); }

std::shared_ptr<Backend> OffscreenBackend() { return std::make_shared<SdlBackend>(SdlBackend::Kind::Offscreen); }

}  // namespace platform
