/*
 * Starts the game twice on one picture cache folder and checks that the second start takes its
 * pictures from disk and draws the same menu. MenuStart builds an engine and registers the
 * components, which has to happen before FirstFrame loads the scene, runs one frame and captures
 * it.
 */
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/CONSTANT.h"
#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/data/AssetLibrary.h"
#include "platform/render/Renderer.h"

namespace {

// The menu's first frame as the game starts it, with rasterized pictures kept in `cacheDir`.
struct MenuStart {
    explicit MenuStart(const std::string& cacheDir) {
        platform::Engine::Options options;
        options.assetsDir = SF_ASSETS_DIR;
        options.cacheDir = cacheDir;
        engine = std::make_unique<platform::Engine>(options);
        game::CONSTANT::LoadBuildSettings(std::filesystem::path(options.assetsDir) / game::CONSTANT::BUILD_SETTINGS_FILE);
        game::RegisterAllComponents(engine->Registry());
    }
    std::vector<uint8_t> FirstFrame() {
        std::vector<uint8_t> pixels;
        EXPECT_TRUE(engine->Assets().LoadTemplates());
        EXPECT_TRUE(engine->LoadSceneNow("game"));
        engine->RunFrame();
        platform::Renderer& renderer = engine->GetRenderer();
        EXPECT_TRUE(renderer.Capture(renderer.BuildFrame(), {540, 960}, pixels));
        return pixels;
    }
    uint64_t Rasterized() { return engine->GetRenderer().Textures().SvgRasterizations(); }

    // Declared before the engine, so it is constructed first and destroyed only after the engine
    // has gone.
    testsupport::CleanStatics statics;
    std::unique_ptr<platform::Engine> engine;
};

TEST(PictureCacheStartTest, TheSecondStartDrawsTheMenuWithoutRasterizingAnySvg) {
    testsupport::TempDir cache{"menu-pictures"};
    std::vector<uint8_t> first;
    {
        // The block destroys the first engine before the second is built, so the two share nothing
        // but the folder.
        MenuStart start(cache.Str());
        first = start.FirstFrame();
        EXPECT_GT(start.Rasterized(), 0u);
    }
    MenuStart later(cache.Str());
    const std::vector<uint8_t> again = later.FirstFrame();
    EXPECT_EQ(later.Rasterized(), 0u);
    // Rules out that nothing was rasterized merely because no picture was needed.
    EXPECT_GT(later.engine->GetRenderer().Textures().DiskCounts().hits, 0u);
    // Two empty captures would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(again == first) << "the picture from the cache differs from the one rasterized";
}

}  // namespace
