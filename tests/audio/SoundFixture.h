#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "audio/AudioGameComponents.h"
#include "audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundFiles.h"
#include "platform/data/AssetLibrary.h"
#include "platform/storage/Settings.h"
#include "platform/scene/GameObject.h"
#include "toolkit/ToolkitComponents.h"

namespace soundtest {

// One frame at 60 fps as the engine sums it (single precision).
constexpr float kFrame = static_cast<float>(1.0 / 60.0);

// Runs a function in its OnStart, inside the update step of the first frame it sees.
class OnStartAction : public platform::Component {
public:
    std::function<void()> action;
    void OnStart() override {
        if (action) action();
    }
};

// A headless engine whose assets hold audio/one.wav (1 s) and audio/long.wav (6 s), the templates
// "Sounds" (a sound manager with its sources on children and a pool of "Pop") and "Pop" (a
// one-shot sound of one.wav), and settings kept in a folder of the test's own.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        soundfiles::Write(assets.Path() / "audio/one.wav", soundfiles::Wav(8000, 1, 16, 8000));
        soundfiles::Write(assets.Path() / "audio/long.wav", soundfiles::Wav(8000, 1, 16, 48000));
        NewEngine();
    }

    void NewEngine() {
        engine.reset();
        platform::Engine::Options options;
        options.assetsDir = assets.Str();
        options.dataDir = data.Str();
        engine = std::make_unique<platform::Engine>(options);
        game::RegisterAllComponents(engine->Registry());
        ASSERT_TRUE(engine->Assets().AddTemplate(nlohmann::json::parse(R"({"name": "Pop", "components": [
            {"type": "AudioSource", "clip": "audio/one.wav"}, {"type": "Sound", "source": ""}]})"),
                                                 "Pop.json"));
        ASSERT_TRUE(engine->Assets().AddTemplate(nlohmann::json::parse(kSounds), "Sounds.json"));
    }

    game::SoundManager& MakeManager() {
        platform::GameObject* sounds = engine->GetScene().Instantiate(engine->Assets().FindTemplate("Sounds"));
        EXPECT_NE(sounds, nullptr);
        return *sounds->GetComponent<game::SoundManager>();
    }

    // Calls `action` inside the update of the next frame run.
    void DuringNextFrame(std::function<void()> action) {
        engine->GetScene().CreateObject("action").AddComponent<OnStartAction>().action = std::move(action);
    }

    int Stored() { return engine->GetSettings().GetInt("isSound", -1); }

    static constexpr const char* kSounds = R"({"name": "Sounds",
        "components": [{"type": "SoundManager", "button": "Button", "gameStartMusic": "Menu",
            "gameplayBgSoung": "Gameplay", "levelWin": "Win", "matchedRight": "Right", "matchedWrong": "Wrong",
            "screamsFemale": ["Scream", "Button"], "screamsMale": ["Scream"], "shavingSound": "Scream",
            "waxPaperPull": ["Right"], "index": 3, "pool": "Pool"}],
        "children": [
            {"name": "Button", "components": [{"type": "AudioSource", "clip": "audio/one.wav"}]},
            {"name": "Menu", "components": [{"type": "AudioSource", "clip": "audio/long.wav", "volume": 0.8}]},
            {"name": "Gameplay", "components": [{"type": "AudioSource", "clip": "audio/long.wav"}]},
            {"name": "Win", "components": [{"type": "AudioSource", "clip": "audio/one.wav"}]},
            {"name": "Right", "components": [{"type": "AudioSource", "clip": "audio/one.wav"}]},
            {"name": "Wrong", "components": [{"type": "AudioSource", "clip": "audio/one.wav"}]},
            {"name": "Scream", "components": [{"type": "AudioSource", "clip": "audio/one.wav"}]},
            {"name": "Pool", "components": [{"type": "ObjectPool", "prefabs": ["Pop"], "noOfPreloadObjects": 2}]}
        ]})";

    testsupport::TempDir assets{"sound-assets"};
    testsupport::TempDir data{"sound-data"};
    testsupport::CleanStatics statics;
    std::unique_ptr<platform::Engine> engine;
};

}  // namespace soundtest
