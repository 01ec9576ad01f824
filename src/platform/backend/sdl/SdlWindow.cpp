#include "platform/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstring>
#include <optional>

#include "platform/Engine.h"
#include "platform/backend/sdl/Rasterizer.h"
#include "platform/backend/sdl/SdlSurfaces.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

struct SdlWindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

// SDL falls back to drivers that show nothing (offscreen, dummy) when there is no display; those
// count only when asked for by name (SDL_VIDEODRIVER, as tests on a machine without one may).
bool ShowsAnything() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return false;
    if (const char* asked = SDL_getenv("SDL_VIDEODRIVER"); asked != nullptr && asked[0] != '\0') return true;
    return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// Holds the video system for as long as the window lives (SDL counts starts and stops).
class VideoSystem {
public:
    VideoSystem() = default;
    ~VideoSystem() {
        if (started_) SDL_QuitSubSystem(kSubsystems);
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    bool Start(std::string& error) {
        if (SDL_InitSubSystem(kSubsystems) != 0) {
            error = std::string("the video system did not start (") + SDL_GetError() + ")";
            return false;
        }
        started_ = true;
        if (!ShowsAnything()) {
            error = "there is no display";
            return false;
        }
        return true;
    }

private:
    bool started_ = false;
};

}  // namespace

struct SdlWindow::Impl {
    explicit Impl(Engine& e) : engine(e) {}

    Engine& engine;
    // Declared in the order they are made, so they go in the reverse one.
    VideoSystem video;
    std::unique_ptr<SDL_Window, SdlWindowDeleter> window;
    SdlSurfaces::RendererPtr renderer;
    std::unique_ptr<Rasterizer> rasterizer;

    DrawList shown;            // the last presented frame
    glm::ivec2 shownSize{0};
    Color shownBackground{};
    bool stale = true;         // something outside the list changed what the window must show
    uint64_t presented = 0;

    bool focused = true;       // a window that never hears of focus is taken to have it
    bool minimized = false;
    bool background = false;   // phones: the app went behind another
    bool paused = false;
    std::optional<SDL_FingerID> finger;  // the finger that is the pointer
    glm::ivec2 windowedSize{0};          // the size to return to from fullscreen

    glm::ivec2 PixelSize() const {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer.get(), &w, &h) != 0) return {0, 0};
        return {w, h};
    }
    Letterbox Box() const { return Letterbox::Fit(engine.ScreenSize(), glm::vec2(PixelSize())); }
    // Window coordinates (points) to reference-screen pixels.
    glm::vec2 FromWindow(glm::vec2 point) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window.get(), &w, &h);
        const glm::vec2 pixels(PixelSize());
        const glm::vec2 ratio = (w > 0 && h > 0) ? pixels / glm::vec2(w, h) : glm::vec2(1.0f);
        return Box().ToReference(point * ratio);
    }
    // Touch coordinates (0..1 of the window) to reference-screen pixels.
    glm::vec2 FromTouch(float x, float y) const { return Box().ToReference(glm::vec2(x, y) * glm::vec2(PixelSize())); }

    void UpdateDetail() {
        const float scale = Box().scale;
        if (scale > 0.0f) engine.GetRenderer().SetDetailScale(scale);
    }
    void UpdatePause() {
        const bool now = !focused || minimized || background;
        if (now == paused) return;
        paused = now;
        engine.Pause(now);
    }
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void SetFullscreen(bool on);
    bool Fullscreen() const;
};

void SdlWindow::Impl::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: engine.Quit(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimized = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimized = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: stale = true; break;
        default: break;
    }
    UpdatePause();
}

void SdlWindow::Impl::HandleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat != 0) return;
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_F11) {
        SetFullscreen(!Fullscreen());
        return;
    }
    // The phone's back key does what Escape does on the desktop.
    if (key == SDLK_AC_BACK) {
        engine.GetInput().InjectKeyDown("Escape");
        return;
    }
    const char* name = SDL_GetKeyName(key);
    if (name != nullptr && name[0] != '\0') engine.GetInput().InjectKeyDown(name);
}

void SdlWindow::Impl::Handle(const SDL_Event& event) {
    Input& input = engine.GetInput();
    switch (event.type) {
        case SDL_QUIT: engine.Quit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        case SDL_APP_WILLENTERBACKGROUND:
            background = true;
            UpdatePause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            background = false;
            UpdatePause();
            break;
        // Touches also arrive as mouse events (and the mouse as touches, where so configured):
        // each device is taken from its own events only.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !finger)
                input.InjectPointerDown(FromWindow({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && !finger)
                input.InjectPointerMove(FromWindow({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !finger)
                input.InjectPointerUp(FromWindow({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
            break;
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && !finger) {
                finger = event.tfinger.fingerId;
                input.InjectPointerDown(FromTouch(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (finger && *finger == event.tfinger.fingerId) input.InjectPointerMove(FromTouch(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (finger && *finger == event.tfinger.fingerId) {
                finger.reset();
                input.InjectPointerUp(FromTouch(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The GPU lost its textures; they are made again from the cache on the next draw.
            rasterizer->ForgetTextures();
            stale = true;
            break;
        default: break;
    }
}

void SdlWindow::Impl::SetFullscreen(bool on) {
    if (on == Fullscreen()) return;
    if (on) SDL_GetWindowSize(window.get(), &windowedSize.x, &windowedSize.y);
    if (SDL_SetWindowFullscreen(window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Line(std::string("Could not ") + (on ? "enter" : "leave") + " fullscreen: " + SDL_GetError());
        return;
    }
    // Without a window manager nothing restores the old size; with one this changes nothing.
    if (!on && windowedSize.x > 0 && windowedSize.y > 0) SDL_SetWindowSize(window.get(), windowedSize.x, windowedSize.y);
    stale = true;
}

bool SdlWindow::Impl::Fullscreen() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

std::unique_ptr<SdlWindow> SdlWindow::Open(Engine& engine, glm::ivec2 size, std::string& error) {
    if (size.x <= 0 || size.y <= 0) size = {kDefaultWidth, kDefaultHeight};
    // The first click on an unfocused window is a press in the game, not just a focus change;
    // the phone's back key arrives as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    auto impl = std::make_unique<Impl>(engine);
    if (!impl->video.Start(error)) return nullptr;
    impl->window.reset(SDL_CreateWindow(engine.GetOptions().identity.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!impl->window) {
        error = std::string("the window could not be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!impl->renderer) {
        Log::Line(std::string("No accelerated drawing (") + SDL_GetError() + "); drawing in software");
        impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!impl->renderer) {
        error = std::string("nothing can draw into the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    impl->rasterizer = std::make_unique<Rasterizer>(*impl->renderer, engine.GetRenderer().Textures());
    impl->UpdateDetail();
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(impl)));
}

bool SdlWindow::DisplayConfigured() {
#if defined(__linux__) && !defined(__ANDROID__)
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = SDL_getenv(name);
        if (value != nullptr && value[0] != '\0') return true;
    }
    return false;
#else
    return true;
#endif
}

bool SdlWindow::DisplayAvailable() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return ShowsAnything();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool shows = ShowsAnything();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shows;
}

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlWindow::~SdlWindow() = default;

void SdlWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) impl_->Handle(event);
    impl_->UpdateDetail();
}

bool SdlWindow::Present(const DrawList& list) {
    const glm::ivec2 size = impl_->PixelSize();
    const Color& background = impl_->engine.GetRenderer().ClearColor();
    if (!impl_->stale && size == impl_->shownSize && background == impl_->shownBackground && list == impl_->shown) return false;
    if (!impl_->rasterizer->Draw(list, impl_->engine.ScreenSize(), background)) return false;
    SDL_RenderPresent(impl_->renderer.get());
    impl_->shown = list;
    impl_->shownSize = size;
    impl_->shownBackground = background;
    impl_->stale = false;
    ++impl_->presented;
    return true;
}

uint64_t SdlWindow::PresentedFrames() const { return impl_->presented; }

glm::ivec2 SdlWindow::PixelSize() const { return impl_->PixelSize(); }

std::string SdlWindow::Title() const { return SDL_GetWindowTitle(impl_->window.get()); }

bool SdlWindow::Fullscreen() const { return impl_->Fullscreen(); }

void SdlWindow::SetFullscreen(bool fullscreen) { impl_->SetFullscreen(fullscreen); }

void SdlWindow::SetVsync(bool vsync) {
    if (SDL_RenderSetVSync(impl_->renderer.get(), vsync ? 1 : 0) != 0)
        Log::Line(std::string("Could not turn vsync ") + (vsync ? "on" : "off") + ": " + SDL_GetError());
}

}  // namespace platform
