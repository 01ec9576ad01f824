#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/Identity.h"
#include "platform/services/OutsideServices.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/SequenceRunner.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

namespace platform {

class Application;
class AssetLibrary;
class AudioDevice;
class Backend;
class Camera;
class FrameDrawer;
class Input;
class Physics2D;
class PointerDispatcher;
class Renderer;
class Settings;
class Tweens;
class UiEventSystem;

// One running game: the scene, its time, input, physics, sequences, tweens, content and stored
// settings, and the frame loop that drives them.
class Engine {
public:
    struct Options {
        std::string assetsDir;       // "" = no content on disk
        std::string dataDir;         // "" = stored settings kept in memory only
        std::string cacheDir;        // rasterized pictures kept between runs; "" = none kept
        double frameStep = 1.0 / 60.0;  // the stepped clock's frame length
        bool realClock = false;      // windowed play uses the wall clock
        glm::vec2 screenSize{1080.0f, 1920.0f};  // the reference screen the game is laid out on
        // The system services (window, pictures, fonts, sound); null: OffscreenBackend().
        std::shared_ptr<Backend> backend;
        Identity identity;           // the window title and data folder names
        OutsideServices outside;     // the outside SDKs (empty: not there)
    };

    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one whole frame: input, physics steps, pointer, start and update, sequences and tweens,
    // drawing (through the drawer, if any), then the end of frame: EndOfFrame waiters, removals,
    // a pending scene load, stored settings written.
    void RunFrame();
    void RunFrames(int count);
    // Runs frames until at least `seconds` of game time have passed.
    void RunFor(double seconds);

    // Scene loading by build index or by name takes effect at the end of the current frame;
    // LoadSceneNow replaces the scene at once (used at start-up and by tests).
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    bool LoadSceneNow(const std::string& name);
    // How many scenes have been loaded since the engine started (the first one included).
    int SceneLoads() const { return sceneLoads_; }
    const std::string& ActiveSceneName() const { return sceneName_; }

    // Application events: every active component hears them.
    void Pause(bool paused);
    void Quit();  // OnQuit to every component, then the loop stops
    bool QuitRequested() const { return quitRequested_; }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    glm::vec2 ScreenSize() const { return options_.screenSize; }
    void SetScreenSize(const glm::vec2& size) { options_.screenSize = size; }
    const Options& GetOptions() const { return options_; }
    // The size in pixels of what the player sees: the window's drawable size, or the screenshot
    // size of a headless run. The program keeps it current; unset, the reference screen's size.
    glm::ivec2 ScreenPixels() const {
        return screenPixels_.x > 0 && screenPixels_.y > 0 ? screenPixels_ : glm::ivec2(glm::round(options_.screenSize));
    }
    void SetScreenPixels(glm::ivec2 size) { screenPixels_ = size; }

    Scene& GetScene() { return *scene_; }
    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    SequenceRunner& Sequences() { return *sequences_; }
    Input& GetInput() { return *input_; }
    Physics2D& GetPhysics() { return *physics_; }
    PointerDispatcher& GetPointer() { return *pointer_; }
    Tweens& GetTweens() { return *tweens_; }
    Settings& GetSettings() { return *settings_; }
    ComponentRegistry& Registry() { return registry_; }
    AssetLibrary& Assets() { return *assets_; }
    Renderer& GetRenderer() { return *renderer_; }
    UiEventSystem& GetUi() { return *ui_; }
    AudioDevice& GetAudio() { return *audio_; }
    Application& GetApplication() { return *application_; }
    // The outside SDKs this run reaches; the program and tests may fill them before the scene starts.
    OutsideServices& Outside() { return options_.outside; }
    Backend& GetBackend() { return *backend_; }
    InstanceSlot<Camera>& MainCameraSlot() { return mainCamera_; }
    Camera* MainCamera() const;
    glm::vec2 ScreenToWorld(const glm::vec2& screen) const;

    // Unique, increasing ids for objects and components, in creation order.
    uint64_t NextId() { return ++lastId_; }

    // The frame's drawing step (see FrameDrawer); null, the default, draws nothing. Not owned:
    // it must stay alive for every later RunFrame.
    void SetDrawer(FrameDrawer* drawer) { drawer_ = drawer; }

private:
    void EndFrame();
    void ApplyPendingLoad();

    Options options_;
    std::shared_ptr<Backend> backend_;  // first in, last out: every service below may use it
    Time time_;
    std::unique_ptr<Clock> clock_;
    ComponentRegistry registry_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<SequenceRunner> sequences_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<PointerDispatcher> pointer_;
    std::unique_ptr<AssetLibrary> assets_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<UiEventSystem> ui_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Scene> scene_;
    InstanceSlot<Camera> mainCamera_;
    FrameDrawer* drawer_ = nullptr;
    double physicsTime_ = 0.0;
    std::string sceneName_;
    std::string pendingScene_;
    bool quitRequested_ = false;
    int sceneLoads_ = 0;
    int targetFrameRate_ = 60;
    uint64_t lastId_ = 0;
    glm::ivec2 screenPixels_{0, 0};
};

}  // namespace platform
