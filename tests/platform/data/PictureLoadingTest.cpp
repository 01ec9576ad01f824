/*
 * Checks that LoadPicture accepts an existing picture inside the assets folder and gives no value
 * for anything else, using a temporary folder with one SVG and one text file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"

namespace {

TEST(PictureLoading, FindsPicturesByPathAndNothingElse) {
    testsupport::TempDir assets("pictures");
    std::filesystem::create_directories(assets.Path() / "art");
    std::ofstream(assets.Path() / "art/boy.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
    // This file has to exist, so that the refusal is about its kind and not about a missing file.
    std::ofstream(assets.Path() / "art/notes.txt") << "not a picture";
    platform::Engine::Options options;
    options.assetsDir = assets.Str();
    platform::Engine engine(options);
    platform::LogCapture log;

    const auto boy = engine.Assets().LoadPicture("art/boy.svg");
    ASSERT_TRUE(boy.has_value());
    // The path stays as it was asked for, relative to the assets folder.
    EXPECT_EQ(boy->path, "art/boy.svg");
    EXPECT_FALSE(engine.Assets().LoadPicture("art/girl.png").has_value());
    EXPECT_TRUE(log.Contains("There is no picture at assets/art/girl.png"));
    EXPECT_FALSE(engine.Assets().LoadPicture("art/notes.txt").has_value());
    EXPECT_TRUE(log.Contains("\"art/notes.txt\" is not a picture (PNG or SVG)"));
    EXPECT_FALSE(engine.Assets().LoadPicture("../outside.png").has_value());
}

}  // namespace
