#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/system/AudioOutput.h"
#include "platform/system/Desktop.h"
#include "platform/system/FontFaces.h"
#include "platform/system/FontSource.h"
#include "platform/system/Graphics.h"

namespace platform {

class Engine;
class Window;

// Everything the engine needs from the system it runs on, behind one object: pictures and
// off-screen frames, fonts, sound output, the desktop's services and the window. An engine holds
// its backend for its whole life; the program picks one (a window and a sound device, or none).
class Backend {
public:
    virtual ~Backend() = default;

    virtual Graphics& GetGraphics() = 0;
    virtual Desktop& GetDesktop() = 0;
    virtual std::unique_ptr<FontSource> OpenFonts(const FontFaces& faces) = 0;
    // Never null: where there is no sound device the output is silent (with a log line saying why).
    virtual std::unique_ptr<AudioOutput> OpenAudio() = 0;

    // A window showing this engine's frames ({0,0}: the default portrait size). Null with `error`
    // set when there is no display or no way to draw into it. The engine outlives the window.
    virtual std::unique_ptr<Window> OpenWindow(Engine& engine, glm::ivec2 size, std::string& error) = 0;
    // A free look at the environment: false only when there is plainly no display to talk to, so
    // a run can stop before starting anything else.
    virtual bool DisplayConfigured() = 0;
    // Whether a window could be opened here at all (costs a start of the video system).
    virtual bool DisplayAvailable() = 0;
};

// The backend of runs without a window: pictures, fonts and screenshots off screen, silent sound
// that keeps time, addresses and the clipboard written to the log instead of the desktop. What an
// engine uses when its options name no backend. Defined by the backend library the program links.
std::shared_ptr<Backend> OffscreenBackend();

}  // namespace platform
