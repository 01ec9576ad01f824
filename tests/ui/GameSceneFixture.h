/*
 * Builds a small but complete game scene in code, so that tests can follow the flow between menu,
 * levels, game over and shop without the shipped assets. The constructor writes placeholder files
 * and creates an engine with JSON templates; a test may then write settings before StartScene
 * assembles the objects and connects their references. The accessors below read the result back
 * through the page manager and the spawn point. Game state lives partly in statics, so each change
 * of engine destroys the old one and then resets them.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "audio/AudioGameComponents.h"
#include "audio/SoundManager.h"
#include "audio/UISound.h"
#include "core/Controller.h"
#include "core/CoreComponents.h"
#include "core/GameController.h"
#include "core/GlobalData.h"
#include "core/LevelController.h"
#include "core/UIController.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundFiles.h"
#include "platform/data/AssetLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shop/ShopComponents.h"
#include "shop/UIGamePlayCurrency.h"
#include "shop/UIPurchasePageCurrency.h"
#include "toolkit/ToolkitComponents.h"
#include "ui/Navigation.h"
#include "ui/UI.h"
#include "ui/UIGameInfo.h"
#include "ui/UIGameOver.h"
#include "ui/UIGamePlay.h"
#include "ui/UIMenu.h"
#include "ui/UiGameComponents.h"

namespace gamescene {

// Stands in for a level script: registers the level's title and finish picture when enabled.
class LevelScriptStandIn : public platform::Component {
public:
    std::string title;
    platform::AssetPath finish;
    void OnEnable() override {
        // Without a registered level controller there is nobody to tell, so the script does
        // nothing. Both references are tested before they are followed.
        if (!game::Controller::self || !game::Controller::self->levelController) return;
        game::Controller::self->levelController->gameTitletxt = title;
        game::Controller::self->levelController->currentLevelFinishImage = finish;
    }
    // Ties the JSON keys to the members, which is how kLevel1 and kLevel2 give each level its
    // title and picture.
    static void Fields(platform::FieldList<LevelScriptStandIn>& f) {
        f.Add("title", &LevelScriptStandIn::title).Add("finish", &LevelScriptStandIn::finish);
    }
};

// A small game scene: the canvas with the opening menu page, the page manager with the menu,
// gameplay, game-over and shop templates, the controllers with two levels, the sound manager
// with its music, the confetti and the navigation overlay. Settings are written before
// StartScene, as a previous run would have left them.
class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() {
        // Written before the engine is created. All three sources in kSounds share this one clip.
        soundfiles::Write(assets.Path() / "audio/long.wav", soundfiles::Wav(8000, 1, 16, 48000));
        // Only looked up by path; headless runs never decode them.
        soundfiles::Write(assets.Path() / "art/finish1.png", {0});
        soundfiles::Write(assets.Path() / "art/finish2.png", {0});
        NewEngine();
    }
    ~GameSceneTest() override {
        // The engine goes first so that its objects are torn down while the statics still hold
        // what they refer to. Left to the member destructors, it would be destroyed only after the
        // reset.
        engine.reset();
        game::ResetAllStatics();
    }

    // A fresh engine with empty settings, as on a first install.
    void NewEngine() {
        // Destroys the old engine before the new one is built, with the reset in between; a plain
        // assignment would have both alive for a moment. The raw pointers set by StartScene point
        // into the old scene, so StartScene has to run again before they are used.
        engine.reset();
        game::ResetAllStatics();
        platform::Engine::Options options;
        options.assetsDir = assets.Str();
        engine = std::make_unique<platform::Engine>(options);
        game::RegisterAllComponents(engine->Registry());
        engine->Registry().Register<LevelScriptStandIn>("LevelScriptStandIn");
        // All templates get the same file label. They are told apart by the "name" inside their
        // JSON, which is what Templ looks up.
        for (const char* data : {kLevel1, kLevel2, kMenu, kGamePlay, kGameOver, kShop, kSounds})
            EXPECT_TRUE(engine->Assets().AddTemplate(nlohmann::json::parse(data), "t.json"));
    }

    platform::TemplateRef Templ(const char* name) const { return engine->Assets().FindTemplate(name); }

    // Builds the scene as a scene load would, before its first frame.
    void StartScene() {
        // Meant to be called once for each engine, after the settings are written. No frame runs
        // in here, so a test can still change the objects before the first one.
        platform::Scene& scene = engine->GetScene();
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<platform::RectTransform>();
        canvas->AddComponent<platform::Canvas>();
        platform::GameObject& loading = scene.CreateObject("Loading", canvas);
        loading.AddComponent<platform::RectTransform>();
        platform::Image& loadingImage = loading.AddComponent<platform::Image>();
        // White but fully transparent, and the object is switched off as well, so the panel starts
        // out unseen.
        loadingImage.color = {1.0f, 1.0f, 1.0f, 0.0f};
        loading.SetActive(false);
        platform::GameObject* opening = scene.Instantiate(Templ("Menu"), canvas);
        // The copy is given the plain template name, so that CurrentPage returns "Menu" for the
        // opening page.
        opening->SetName("Menu");

        platform::GameObject& overlayCanvas = scene.CreateObject("Overlay");
        overlayCanvas.AddComponent<platform::RectTransform>();
        platform::Canvas& overlay = overlayCanvas.AddComponent<platform::Canvas>();
        platform::GameObject& panelObject = scene.CreateObject("Panel", &overlayCanvas);
        panelObject.AddComponent<platform::RectTransform>();
        platform::Image& panel = panelObject.AddComponent<platform::Image>();
        panel.color = {0.0f, 0.0f, 0.0f, 0.0f};
        // Switched off only after the panel is in place. Navigation sits on an object of its own,
        // so it stays active while its canvas is off.
        overlayCanvas.SetActive(false);
        game::Navigation& navigation = scene.CreateObject("Navigation").AddComponent<game::Navigation>();
        navigation.canvas = overlay.Self<platform::Canvas>();
        navigation.panel = panel.Self<platform::Image>();

        game::UI& ui = scene.CreateObject("UIManager").AddComponent<game::UI>();
        ui.UICanvas = canvas->GetComponent<platform::Canvas>()->Self<platform::Canvas>();
        ui.iLoadingPanel = loadingImage.Self<platform::Image>();
        ui.menuPrefab = Templ("Menu");
        ui.gamePlayPrefab = Templ("GamePlay");
        ui.gameOverPrefab = Templ("GameOver");
        ui.purchasePrefab = Templ("Shop");
        // The same four references as the single fields above, so a template added to one has to
        // be added to the other.
        ui.pages = {ui.menuPrefab, ui.gamePlayPrefab, ui.gameOverPrefab, ui.purchasePrefab};
        // The page manager starts with the opening menu as its current page instead of none.
        ui.currentActivePage = opening->Self();

        sounds = scene.Instantiate(Templ("Sounds"))->GetComponent<game::SoundManager>()->Self<game::SoundManager>();

        spawnPoint = &scene.CreateObject("SpawnPoint");
        confetti = &scene.CreateObject("Confetti").AddComponent<platform::ParticleEmitter>();
        // It must not start by itself, so that confetti seen playing was started by the game.
        confetti->playOnAwake = false;
        platform::GameObject& controllers = scene.CreateObject("Controllers");
        game::Controller& registry = controllers.AddComponent<game::Controller>();
        game::UIController& uiController = controllers.AddComponent<game::UIController>();
        uiController.confetti = confetti->Self<platform::ParticleEmitter>();
        level = &controllers.AddComponent<game::LevelController>();
        // The order gives the index: 0 is Level1, 1 is Level2.
        level->levels = {Templ("Level1"), Templ("Level2")};
        // SpawnedLevel looks below this same object, so it sees what the level controller puts
        // there.
        level->levelSpawnPoint = spawnPoint->Self();
        gameController = &controllers.AddComponent<game::GameController>();
        // The registry sits on the same object as the three controllers and is filled in last,
        // once they all exist.
        registry.uiController = uiController.Self<game::UIController>();
        registry.levelController = level->Self<game::LevelController>();
        registry.gameController = gameController->Self<game::GameController>();
    }

    platform::Settings& Settings() { return engine->GetSettings(); }
    // Follows the instance without a check, so the page manager from StartScene has to exist and
    // be registered.
    game::UI& Ui() { return *game::UI::Instance.Get(); }
    // Returns an empty string when there is no current page, unlike Page, which needs one.
    std::string CurrentPage() {
        platform::GameObject* page = Ui().currentActivePage.Get();
        return page != nullptr ? page->Name() : "";
    }
    // Looks only at the first child of the spawn point and returns an empty string when it has
    // none.
    std::string SpawnedLevel() const {
        return spawnPoint->ChildCount() > 0 ? spawnPoint->Child(0).Name() : "";
    }
    platform::GameObject& Page() { return *Ui().currentActivePage; }
    // The path is relative to the current page. Both the object and its Text have to exist.
    platform::Text& PageText(const char* path) { return *Page().Find(path)->GetComponent<platform::Text>(); }
    // An unset source counts as not playing.
    bool Playing(const game::SoundManager::Source& source) const { return source && source->IsPlaying(); }

    // The finish paths here and in kLevel2 match the two picture files that the constructor
    // writes.
    static constexpr const char* kLevel1 = R"({"name": "Level1",
        "components": [{"type": "LevelScriptStandIn", "title": "First meet", "finish": "art/finish1.png"}]})";
    static constexpr const char* kLevel2 = R"({"name": "Level2",
        "components": [{"type": "LevelScriptStandIn", "title": "Cheating Husband", "finish": "art/finish2.png"}]})";
    // The component fields name objects inside the template, such as "Settings" for the panel,
    // which starts switched off. The "?" in Coins is a mark: as long as it is there, the currency
    // component has not written an amount.
    static constexpr const char* kMenu = R"({"name": "Menu",
        "components": [{"type": "RectTransform"}, {"type": "UIMenu", "settingspanel": "Settings", "playButton": "Play"}],
        "children": [
            {"name": "Settings", "active": false, "components": [{"type": "RectTransform"}]},
            {"name": "Play", "components": [{"type": "RectTransform"}]},
            {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "?"},
                {"type": "UIGamePlayCurrency", "currencyText": "Coins"}]}]})";
    static constexpr const char* kGamePlay = R"({"name": "GamePlay",
        "components": [{"type": "RectTransform"}, {"type": "UIGamePlay", "title": "Title"}],
        "children": [
            {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Level"}]},
            {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "?"},
                {"type": "UIGamePlayCurrency", "currencyText": "Coins"}]}]})";
    // Finish has an Image with no picture set, so one found there later was put there by the game.
    static constexpr const char* kGameOver = R"({"name": "GameOver",
        "components": [{"type": "RectTransform"}, {"type": "UIGameOver", "title": "Title", "image": "Finish"}],
        "children": [
            {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Level"}]},
            {"name": "Finish", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
            {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "?"},
                {"type": "UIGamePlayCurrency", "currencyText": "Coins"}]}]})";
    // Nothing but a rect: enough to be opened and named as a page.
    static constexpr const char* kShop = R"({"name": "Shop", "components": [{"type": "RectTransform"}]})";
    // Each field points at a child by name, and the names differ from the fields: gameStartMusic
    // is the source on "Menu".
    static constexpr const char* kSounds = R"({"name": "Sounds",
        "components": [{"type": "SoundManager", "button": "Button", "gameStartMusic": "Menu", "gameplayBgSoung": "Gameplay"}],
        "children": [
            {"name": "Button", "components": [{"type": "AudioSource", "clip": "audio/long.wav"}]},
            {"name": "Menu", "components": [{"type": "AudioSource", "clip": "audio/long.wav"}]},
            {"name": "Gameplay", "components": [{"type": "AudioSource", "clip": "audio/long.wav"}]}]})";

    testsupport::TempDir assets{"game-scene"};
    std::unique_ptr<platform::Engine> engine;
    // The plain pointers stay null until StartScene fills them. The objects belong to the scene,
    // not to the fixture.
    platform::GameObject* canvas = nullptr;
    platform::GameObject* spawnPoint = nullptr;
    platform::ParticleEmitter* confetti = nullptr;
    game::LevelController* level = nullptr;
    game::GameController* gameController = nullptr;
    platform::Ref<game::SoundManager> sounds;
};

}  // namespace gamescene
