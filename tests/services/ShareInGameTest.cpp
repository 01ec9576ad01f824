// Sharing from the shipped game scene on a desktop: the game-over page, the picture saved in the
// Pictures folder of a home of the test's own, the toast saying where.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "automation/ShareAutomation.h"
#include "core/Controller.h"
#include "core/GameComponents.h"
#include "core/GameController.h"
#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/data/AssetLibrary.h"
#include "platform/render/PngCodec.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/DesktopShare.h"
#include "platform/storage/Settings.h"
#include "platform/system/Backend.h"
#include "platform/ui/Text.h"
#include "services/ShareAPI.h"
#include "ui/UI.h"
#include "ui/UIMessage.h"

namespace {

namespace fs = std::filesystem;

TEST(ShareInGameTest, TheGameOverPageIsSavedAtTheScreensSizeAndTheToastSaysWhere) {
    // Declared before the engine, so C++ destroys it after the engine and the scene objects that
    // sit behind statics such as Controller::self.
    testsupport::CleanStatics statics;
    testsupport::TempDir home("share-game");
    const glm::ivec2 pixels{540, 960};
    platform::Engine::Options options;
    options.assetsDir = SF_ASSETS_DIR;
    options.backend = platform::OffscreenBackend();
    options.identity = {"Story Frames", "Kestrova", "StoryFrames", ""};
    // The share gets the same backend and identity as the engine, and the test keeps its own
    // pointer so that it can ask for the saved file later. The temporary folder stands in for the
    // user's home, so no real Pictures folder is touched.
    auto desktop = std::make_shared<platform::DesktopShare>(options.backend, options.identity,
                                                            platform::DesktopShare::Options{home.Str(), nullptr});
    options.outside.share = desktop;
    platform::Engine engine(options);
    // Registration comes before the templates and the scene are loaded, because both build objects
    // out of registered components.
    game::RegisterAllComponents(engine.Registry());
    engine.SetScreenPixels(pixels);
    ASSERT_TRUE(engine.Assets().LoadTemplates());
    engine.GetSettings().SetInt("menu", 0);  // straight into play
    ASSERT_TRUE(engine.LoadSceneNow("game"));
    engine.RunFor(1.0);
    ASSERT_TRUE(game::Controller::self && game::Controller::self->gameController);
    game::Controller::self->gameController->DoGameOver();
    // The game-over page does not appear within the call itself, so engine time must pass before
    // the active page is checked.
    engine.RunFor(5.0);
    ASSERT_TRUE(game::UI::Instance && game::UI::Instance->currentActivePage);
    ASSERT_EQ(game::UI::Instance->currentActivePage->Name(), "GameOver");

    nlohmann::json dump;
    game::DumpShare(engine, dump);
    // The key must exist even before a first share: at() throws on a missing key, while a null
    // value passes.
    EXPECT_TRUE(dump.at("share").is_null());

    game::ShareAPI::ShareScreenshot(engine, "#Title", "Come and play");
    // The share ends with a drawn frame, so its result and the file are read only after this one
    // has run.
    engine.RunFrame();
    ASSERT_TRUE(game::ShareAPI::Last().ok) << game::ShareAPI::Last().error;
    const fs::path file = desktop->LastFile();
    EXPECT_EQ(file.parent_path(), home.Path() / "Pictures");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the rest of the name is left open.
    EXPECT_EQ(file.filename().string().rfind("StoryFrames-", 0), 0u) << file;
    game::DumpShare(engine, dump);
    EXPECT_EQ(dump.at("share"), (nlohmann::json{{"ok", true}, {"file", file.string()}, {"message", "Saved to " + file.string()}}));

    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators take the bytes as they are, whitespace included, and binary mode
    // keeps line endings from being translated.
    const std::vector<uint8_t> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    glm::ivec2 size{0, 0};
    std::vector<uint8_t> rgb;
    std::string error;
    ASSERT_TRUE(platform::DecodePng(png, size, rgb, error)) << error;
    // The decoded picture must measure 540 by 960, the size given to SetScreenPixels.
    EXPECT_EQ(size, pixels);

    const game::UIMessage* message = game::UIMessage::Instance.Get();
    ASSERT_TRUE(message && message->toast);
    EXPECT_TRUE(message->toast->ActiveInHierarchy());
    EXPECT_EQ(message->toast->GetComponentInChildren<platform::Text>()->text, "Saved to " + file.string());

    // The picture for the docs: SF_SHARE_SHOT=docs/share-message.png ctest -R ShareInGame
    if (const char* shot = std::getenv("SF_SHARE_SHOT"); shot != nullptr && *shot != '\0') {
        engine.RunFor(0.5);
        platform::Renderer& renderer = engine.GetRenderer();
        EXPECT_TRUE(renderer.SavePng(renderer.BuildFrame(), pixels, shot));
    }
}

}  // namespace
