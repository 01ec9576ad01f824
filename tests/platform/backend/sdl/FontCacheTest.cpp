#include "platform/backend/sdl/FontCache.h"

#include <string>

#include <gtest/gtest.h>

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
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains("Font not found (looked for /nowhere/Regular.otf); texts use " + dejavu));
    EXPECT_TRUE(log.Contains("Bold font not found (looked for /nowhere/Bold.otf); bold texts use " + dejavu + " made bold"));

    log.Clear();
    platform::FontCache none({{"/nowhere/a.otf"}, {}, "/nowhere/b.ttf", ""});
    EXPECT_EQ(none.Get(false, 30), nullptr);
    EXPECT_EQ(none.Get(false, 30), nullptr);
    EXPECT_EQ(log.Count("Texts cannot be drawn: no font found (looked for /nowhere/a.otf, /nowhere/b.ttf)"), 1);
}

}  // namespace
