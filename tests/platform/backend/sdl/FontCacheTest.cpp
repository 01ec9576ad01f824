/*
 * Checks how the font cache picks a face for a weight and size, what it logs when files are
 * missing or broken, and how long it depends on the files. The first test gives paths that do not
 * exist and expects the fallback face, or null once no file is left. The second deletes or
 * corrupts files in a temporary folder to show which sizes still open. A log capture is open
 * during the lookups, so repeated messages would show up in the counts.
 */
#include "platform/backend/sdl/FontCache.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempDir.h"
#include "platform/log/Log.h"

namespace {

TEST(FontCacheTest, MissingFacesFallBackWithOneLine) {
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    platform::LogCapture log;
    {
        platform::FontCache fonts({{"/nowhere/Regular.otf"}, {"/nowhere/Bold.otf"}, dejavu, "/nowhere/FallbackBold.ttf"});
        EXPECT_NE(fonts.Get(false, 30), nullptr);
        EXPECT_NE(fonts.Get(true, 30), nullptr);
        EXPECT_EQ(fonts.Get(false, 30), fonts.Get(false, 30));
        EXPECT_NE(fonts.Get(false, 30), fonts.Get(false, 31));
    }
    // One line per weight, although seven lookups were made at two sizes.
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains("Font not found (looked for /nowhere/Regular.otf); texts use " + dejavu));
    EXPECT_TRUE(log.Contains("Bold font not found (looked for /nowhere/Bold.otf); bold texts use " + dejavu + " made bold"));

    log.Clear();
    platform::FontCache none({{"/nowhere/a.otf"}, {}, "/nowhere/b.ttf", ""});
    EXPECT_EQ(none.Get(false, 30), nullptr);
    EXPECT_EQ(none.Get(false, 30), nullptr);
    EXPECT_EQ(log.Count("Texts cannot be drawn: no font found (looked for /nowhere/a.otf, /nowhere/b.ttf)"), 1);
}

// The face's file is read once: sizes asked for after it is gone still open, and a file that is no
// font is one line however many sizes are asked for.
TEST(FontCacheTest, EachFaceFileIsReadOnceForEverySize) {
    testsupport::TempDir dir{"fonts"};
    const std::filesystem::path copy = dir.Path() / "Face.ttf";
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", copy);
    const std::filesystem::path junk = dir.Path() / "Junk.ttf";
    std::ofstream(junk, std::ios::binary) << "not a font";
    platform::LogCapture log;
    platform::FontCache fonts({{copy.string()}, {junk.string()}, "", ""});
    const platform::Font* small = fonts.Get(false, 20);
    ASSERT_NE(small, nullptr);
    // The file goes before size 40 is first requested, so that size can only open from data
    // already held.
    std::filesystem::remove(copy);
    const platform::Font* large = fonts.Get(false, 40);
    ASSERT_NE(large, nullptr);
    EXPECT_GT(large->Height(), small->Height());
    EXPECT_GT(large->Width("Story"), small->Width("Story"));
    EXPECT_TRUE(log.Entries().empty());

    // The junk file serves the bold weight, which has no fallback here, so each size gives null.
    for (int size : {20, 30, 40}) EXPECT_EQ(fonts.Get(true, size), nullptr) << size;
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text.rfind("Could not open the font " + junk.string() + ": ", 0), 0u) << log.Entries()[0].text;
}

}  // namespace
