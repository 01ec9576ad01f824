#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "demo/DemoComponents.h"
#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "smoke/SmokeComponents.h"

namespace {

// Every shipped scene by name: each file of assets/scenes but the build list.
std::vector<std::string> ShippedScenes() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SF_ASSETS_DIR) / "scenes"))
        if (entry.path().extension() == ".json" && entry.path().stem() != "build") names.push_back(entry.path().stem());
    return names;
}

// Loading checks each button's binding: some component of its target handles the message, with
// the argument the button gives. Every page, level and scene the game ships passes that check.
TEST(ShippedContent, EveryButtonBindingReachesAHandler) {
    testsupport::CleanStatics statics;
    platform::Engine::Options options;
    options.assetsDir = SF_ASSETS_DIR;
    platform::Engine engine(options);
    examples::RegisterSmokeComponents(engine.Registry());
    examples::RegisterDemoComponents(engine.Registry());
    game::RegisterAllComponents(engine.Registry());

    platform::LogCapture log;
    ASSERT_TRUE(engine.Assets().LoadTemplates());
    EXPECT_GT(engine.Assets().TemplateCount(), 20u);
    const std::vector<std::string> scenes = ShippedScenes();
    EXPECT_THAT(scenes, ::testing::IsSupersetOf({"game", "demo", "smoke"}));
    for (const std::string& name : scenes) {
        std::vector<std::unique_ptr<platform::GameObject>> roots;
        EXPECT_TRUE(engine.Assets().BuildScene(name, roots)) << name;
        EXPECT_FALSE(roots.empty()) << name;
    }
    EXPECT_THAT(log.Entries(), ::testing::IsEmpty());
}

}  // namespace
