/*
 * Checks how AssetLibrary turns asset paths into files and which paths it refuses. Resolve and
 * Exists are asked about the "good" fixture folder, StaysInside about bare text, and a temporary
 * folder shows that files added while the engine runs are noticed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LoaderFixture.h"
#include "platform/Engine.h"
#include "platform/TempDir.h"

namespace {

using loadertest::FixtureDir;
using loadertest::MakeEngine;

TEST(AssetPaths, ResolveFindsFilesInsideAssetsOnly) {
    struct Case {
        const char* path;
        const char* found;  // where it lands inside the fixture, or null for ""
    };
    const Case cases[] = {
        {"texts/intro.txt", "texts/intro.txt"},
        {"texts/./intro.txt", "texts/intro.txt"},
        {"texts", "texts"},
        {"texts/missing.txt", nullptr},
        {"", nullptr},
        {"/etc/hostname", nullptr},
        // These lead to files that exist, just not through assets/ alone.
        {"../good/texts/intro.txt", nullptr},
        {"texts/../texts/intro.txt", nullptr},
    };
    auto engine = MakeEngine("good");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Resolve is expected to give an absolute path without "." steps: "texts/./intro.txt" ends
        // in "good/texts/intro.txt". A null entry stands for a refused or missing path, for which
        // Resolve gives an empty string.
        const std::string expected =
            c.found == nullptr
                ? std::string()
                : std::filesystem::absolute(FixtureDir("good") + "/" + c.found).lexically_normal().string();
        EXPECT_EQ(engine->Assets().Resolve(c.path), expected);
        EXPECT_EQ(engine->Assets().Exists(c.path), c.found != nullptr);
    }
}

// Only a whole ".." step is refused, so "..art/a..svg" passes. "art/.." is refused although it
// would end inside the folder: the steps are judged, not where they lead. The function is static
// and needs no engine or files.
TEST(AssetPaths, StaysInsideRefusesRootsAndParentSteps) {
    const std::pair<const char*, bool> cases[] = {
        {"art/a.svg", true}, {"art//a.svg", true}, {"./art/a.svg", true}, {"..art/a..svg", true}, {"art/", true},
        {"", false}, {"/art/a.svg", false}, {"..", false}, {"../a", false}, {"art/..", false}, {"art/../a", false},
        {"art//../a", false},
    };
    for (const auto& [path, inside] : cases) EXPECT_EQ(platform::AssetLibrary::StaysInside(path), inside) << path;
}

// The folder is listed at the first ask; what appears in it afterwards is still found.
TEST(AssetPaths, ExistsFindsFilesAddedAfterTheFolderWasListed) {
    // Declared before the engine so that the folder outlives it.
    testsupport::TempDir content{"asset-listing"};
    std::filesystem::create_directories(content.Path() / "art");
    std::ofstream(content.Path() / "art/first.svg") << "<svg/>";
    platform::Engine::Options options;
    options.assetsDir = content.Str();
    platform::Engine engine(options);

    EXPECT_TRUE(engine.Assets().Exists("art/first.svg"));
    // Asking before the file exists matters: this "no" must not be remembered, or the same
    // question after the write would fail.
    EXPECT_FALSE(engine.Assets().Exists("art/later.svg"));
    std::ofstream(content.Path() / "art/later.svg") << "<svg/>";
    EXPECT_TRUE(engine.Assets().Exists("art/later.svg"));
    EXPECT_TRUE(engine.Assets().Exists("art//later.svg"));
    // The file is there, yet the parent step alone makes the answer false.
    EXPECT_FALSE(engine.Assets().Exists("art/../art/first.svg"));
}

}  // namespace
