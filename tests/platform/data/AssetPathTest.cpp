#include <gtest/gtest.h>

#include <filesystem>

#include "LoaderFixture.h"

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
        const std::string expected =
            c.found == nullptr
                ? std::string()
                : std::filesystem::absolute(FixtureDir("good") + "/" + c.found).lexically_normal().string();
        EXPECT_EQ(engine->Assets().Resolve(c.path), expected);
        EXPECT_EQ(engine->Assets().Exists(c.path), c.found != nullptr);
    }
}

}  // namespace
