/*
 * Builds the services of a running game, drives them frame by frame and takes them down. Time
 * moves first, then physics, pointer input, the scene's update, sequences, tweens, sound and
 * drawing, and last the end-of-frame work. Scenes asked for through LoadScene wait in
 * pendingScene_ for that last stage, while LoadSceneNow swaps at once. Many services are
 * constructed from the engine itself, so the order of construction and teardown matters.
 */
#include "platform/Engine.h"

#include "platform/FrameDrawer.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioDevice.h"
#include "platform/data/AssetLibrary.h"
#include "platform/fx/FxComponents.h"
#include "platform/input/Input.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/services/Application.h"
#include "platform/storage/Settings.h"
#include "platform/system/Backend.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiEventSystem.h"

namespace platform {

namespace {

constexpr float kDefaultOrthographicSize = 9.6f;
// Absorbs float rounding when the frame length is an exact multiple of the physics step.
constexpr double kPhysicsEpsilon = 1e-7;

}  // namespace

// options_ is declared before backend_, so it is filled first and backend_ can read it; the
// `options` parameter has been moved from by then.
Engine::Engine(Options options) : options_(std::move(options)), backend_(options_.backend ? options_.backend : OffscreenBackend()) {
    if (options_.realClock)
        clock_ = std::make_unique<RealClock>();
    else
        clock_ = std::make_unique<SteppedClock>(options_.frameStep);
    registry_.Register<BoxCollider2D>("BoxCollider2D");
    registry_.Register<CircleCollider2D>("CircleCollider2D");
    registry_.Register<Camera>("Camera");
    RegisterUiComponents(registry_);
    RegisterAudioComponents(registry_);
    RegisterFxComponents(registry_);
    registry_.Register<SpriteRenderer>("SpriteRenderer");
    registry_.Register<WorldText>("WorldText");
    settings_ = std::make_unique<Settings>(options_.dataDir);
    Settings::SetCurrent(settings_.get());
    input_ = std::make_unique<Input>();
    sequences_ = std::make_unique<SequenceRunner>(time_);
    tweens_ = std::make_unique<Tweens>(time_);
    physics_ = std::make_unique<Physics2D>();
    pointer_ = std::make_unique<PointerDispatcher>(*this);
    assets_ = std::make_unique<AssetLibrary>(*this, options_.assetsDir);
    renderer_ = std::make_unique<Renderer>(*this);
    renderer_->Textures().UseDiskCache(options_.cacheDir);
    ui_ = std::make_unique<UiEventSystem>(*this);
    audio_ = std::make_unique<AudioDevice>(*this, backend_->OpenAudio());
    application_ = std::make_unique<Application>(*this);
    Application::SetCurrent(application_.get());
    // The hit test uses renderer_ at the time of the call, so the pointer must not dispatch after
    // the destructor has reset the renderer.
    pointer_->SetUiHitTest([this](const glm::vec2& screen) { return renderer_->UiBlocksPointer(screen); });
    scene_ = std::make_unique<Scene>(*this);
}

Engine::~Engine() {
    // The scene goes first, while everything its hooks may use is still here.
    scene_.reset();
    sequences_->StopAll();
    tweens_->KillAll();
    ui_.reset();
    renderer_.reset();
    audio_.reset();
    assets_.reset();
    settings_->Flush();
    // Cleared only if it still points here, since another engine may have made its own settings
    // current meanwhile.
    if (Settings::Current() == settings_.get()) Settings::SetCurrent(nullptr);
}

void Engine::RunFrame() {
    time_.Advance(clock_->NextFrame());
    input_->BeginFrame();

    physicsTime_ += time_.DeltaTime();
    // Leftover time carries over. If the fixed step were 0.02 s, a 0.05 s frame would run two
    // steps and keep 0.01 s for the next frame; a short frame may run none.
    while (physicsTime_ + kPhysicsEpsilon >= Time::kFixedDeltaTime) {
        physicsTime_ -= Time::kFixedDeltaTime;
        physics_->Step();
    }

    ui_->Dispatch();
    pointer_->Dispatch();
    scene_->StartAndUpdate();
    sequences_->ResumeDue();
    tweens_->Advance(time_.DeltaTime());
    audio_->Advance(time_.DeltaTime());
    if (drawer_ != nullptr) drawer_->Draw(*this);
    EndFrame();
}

void Engine::RunFrames(int count) {
    // The quit flag is looked at between frames, so the frame in which Quit is called still runs
    // to its end.
    for (int i = 0; i < count && !quitRequested_; ++i) RunFrame();
}

void Engine::RunFor(double seconds) {
    // The epsilon keeps a sum that lands a hair under the target from costing another frame: 0.5 s
    // at 1/60 s a frame is meant to take 30 frames, not 31.
    const double end = time_.TimeSinceStart() + seconds - Time::kEpsilon;
    while (time_.TimeSinceStart() < end && !quitRequested_) RunFrame();
}

void Engine::EndFrame() {
    // Waiters resume first, so a scene load they ask for still happens this frame and settings
    // they change reach the flush below.
    sequences_->ResumeEndOfFrame();
    scene_->ProcessRemovals();
    ApplyPendingLoad();
    settings_->Flush();
}

void Engine::LoadScene(int buildIndex) {
    const auto& scenes = assets_->BuildScenes();
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= scenes.size()) {
        // A bad index changes nothing else: a load already pending stays pending.
        Log::Line("Scene index " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    pendingScene_ = scenes[static_cast<size_t>(buildIndex)];
}

// The last request in a frame wins. The name is checked only when the load is applied, and an
// empty name cancels a pending load.
void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

void Engine::ApplyPendingLoad() {
    if (pendingScene_.empty()) return;
    // The request is taken out before loading, so a LoadScene call made by the new scene's hooks
    // survives and is applied at the end of a later frame.
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    LoadSceneNow(name);
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!assets_->Exists("scenes/" + name + ".json")) {
        Log::Line("There is no scene named \"" + name + "\"; the current scene stays");
        return false;
    }
    // Build first: a broken scene file leaves the running scene as it was.
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!assets_->BuildScene(name, roots)) return false;
    scene_->ClearForLoad();
    scene_->AdoptRoots(std::move(roots));
    // Name and count are updated before the components are notified, so OnSceneLoaded already sees
    // the new scene's values.
    sceneName_ = name;
    ++sceneLoads_;
    scene_->NotifyAll(&Component::OnSceneLoaded);
    return true;
}

void Engine::Pause(bool paused) {
    audio_->SetApplicationPaused(paused);
    scene_->ForEachActive([paused](Component& c) { c.OnPause(paused); });
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set before the notification, so a component that calls Quit from OnQuit returns at once and
    // OnQuit is not sent twice.
    quitRequested_ = true;
    scene_->NotifyAll(&Component::OnQuit);
    settings_->Flush();
    // The sound device takes a few buffers' time to close; that runs beside the rest of the exit.
    audio_->BeginClose();
}

Camera* Engine::MainCamera() const { return mainCamera_.Get(); }

glm::vec2 Engine::ScreenToWorld(const glm::vec2& screen) const {
    if (const Camera* camera = MainCamera()) return camera->ScreenToWorld(screen, options_.screenSize);
    // With no camera, the view is centred on the origin and 9.6 units reach from centre to top. On
    // a 1080 by 1920 screen that is 100 pixels a unit, so screen point (1080, 0) becomes (5.4,
    // 9.6); y flips because screen y grows downwards.
    const float ppu = options_.screenSize.y / (2.0f * kDefaultOrthographicSize);
    return {(screen.x - options_.screenSize.x * 0.5f) / ppu, -(screen.y - options_.screenSize.y * 0.5f) / ppu};
}

}  // namespace platform
