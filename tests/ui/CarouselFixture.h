/*
 * Base fixture for tests that describe their scene in JSON and have the engine load it from a
 * file. The constructor prepares a temporary assets folder, an engine that reads from it and the
 * registered component types; LoadScene then writes the objects and loads them. Rect and Canvas
 * build pieces of that JSON, while Find, Anchored and SetAnchored work on the objects that came
 * out of it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/UiGameComponents.h"

namespace carouseltest {

// Loads scenes written as JSON through the game's registry, the way the game's own scenes load,
// on a headless engine with the stepped 1/60 s clock and the 1080x1920 reference screen.
class SceneFileTest : public ::testing::Test {
protected:
    SceneFileTest() {
        // The output stream in LoadScene creates the file but not its folder.
        std::filesystem::create_directories(assets.Path() / "scenes");
        platform::Engine::Options options;
        options.assetsDir = assets.Str();
        engine = std::make_unique<platform::Engine>(options);
        game::RegisterUiGameComponents(engine->Registry());
    }

    void LoadScene(const nlohmann::json& objects) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the engine reads it. Each call overwrites the same file.
        std::ofstream(assets.Path() / "scenes/carousel.json") << nlohmann::json{{"objects", objects}}.dump();
        ASSERT_TRUE(engine->LoadSceneNow("carousel"));
    }

    static nlohmann::json Rect(glm::vec2 anchored = {0, 0}, glm::vec2 size = {100, 100}) {
        return {{"type", "RectTransform"}, {"anchoredPosition", {anchored.x, anchored.y}}, {"sizeDelta", {size.x, size.y}}};
    }
    // A canvas as root object, with the given objects nested below it. Its own rect carries no
    // values, unlike those made by Rect.
    static nlohmann::json Canvas(nlohmann::json children) {
        return {{"name", "Canvas"},
                {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}},
                {"children", std::move(children)}};
    }

    platform::GameObject& Find(const std::string& path) {
        platform::GameObject* found = engine->GetScene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // The object must have a RectTransform, since the component is used without a check. The same
    // holds for SetAnchored.
    static glm::vec2 Anchored(const platform::GameObject& o) {
        return o.GetComponent<platform::RectTransform>()->AnchoredPosition();
    }
    static void SetAnchored(platform::GameObject& o, glm::vec2 v) {
        o.GetComponent<platform::RectTransform>()->SetAnchoredPosition(v);
    }

    // Members are destroyed in reverse order, so the engine goes first, while its assets folder
    // still exists.
    testsupport::CleanStatics statics;
    testsupport::TempDir assets{"carousel"};
    std::unique_ptr<platform::Engine> engine;
};

}  // namespace carouseltest
