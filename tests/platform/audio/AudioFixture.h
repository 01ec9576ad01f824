#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SoundFiles.h"
#include "platform/TempDir.h"
#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace audiotest {

// One frame at 60 fps, as the engine sums it (single precision).
constexpr double kFrame = static_cast<double>(static_cast<float>(1.0 / 60.0));

// Runs a function in its OnStart, that is inside the update step of the first frame it sees.
class OnStartAction : public platform::Component {
public:
    std::function<void()> action;
    void OnStart() override {
        if (action) action();
    }
};

// A headless engine (silent sound) whose assets/ holds audio/one.wav, a 1.0 s clip (8000 Hz mono).
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        soundfiles::Write(assets.Path() / "audio/one.wav", soundfiles::Wav(8000, 1, 16, 8000));
        NewEngine();
    }

    // A fresh engine over the same assets (for the cases of a table).
    void NewEngine() {
        engine.reset();
        platform::Engine::Options options;
        options.assetsDir = assets.Str();
        engine = std::make_unique<platform::Engine>(options);
    }

    platform::AudioSource& MakeSource(const std::string& clip = "audio/one.wav", const std::string& name = "speaker") {
        platform::GameObject& object = engine->GetScene().CreateObject(name);
        platform::AudioSource& source = object.AddComponent<platform::AudioSource>();
        source.clip = {clip};
        return source;
    }

    // Calls `action` inside frame `frame`'s update (frame 1 is the next one run).
    void DuringNextFrame(std::function<void()> action) {
        engine->GetScene().CreateObject("action").AddComponent<OnStartAction>().action = std::move(action);
    }

    platform::AudioDevice& Device() { return engine->GetAudio(); }

    testsupport::TempDir assets{"audio"};
    std::unique_ptr<platform::Engine> engine;
};

}  // namespace audiotest
