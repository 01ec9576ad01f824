/*
 * Saves draw lists as PNG files through a whole Engine and checks the result twice: the raw header
 * bytes, then the pixels as a texture cache reads them back. The display variables are unset for
 * the first test, so it must work without a window system. The second test checks that a failed
 * save returns false, logs a single line and leaves no file.
 */
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/log/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/system/Backend.h"

using platform::DrawItem;
using platform::DrawList;
using platform::Engine;

namespace {

// Unsets a variable for one scope.
class WithoutEnv {
public:
    explicit WithoutEnv(const char* name) : name_(name) {
        // The value is copied before unsetenv, which may invalidate the pointer. An empty optional
        // means the variable was not set, which differs from being set to an empty string.
        if (const char* v = std::getenv(name)) old_ = v;
        ::unsetenv(name);
    }
    ~WithoutEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
    }
    // A copy would put the variable back a second time, at the end of its own life.
    WithoutEnv(const WithoutEnv&) = delete;
    WithoutEnv& operator=(const WithoutEnv&) = delete;

private:
    // Just the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Most significant byte first, as PNG stores numbers: 00 00 02 1c is 2 * 256 + 28 = 540. The
// caller must make sure that four bytes follow.
uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
}

TEST(Screenshot, WritesAnRgbPngOfTheAskedSizeWithoutADisplay) {
    // Declared before the engine, so the variables are gone when it starts and come back after it
    // has been destroyed.
    WithoutEnv noX("DISPLAY");
    WithoutEnv noWayland("WAYLAND_DISPLAY");
    testsupport::TempDir folder("shots");
    Engine engine{Engine::Options{}};
    DrawList list;
    DrawItem red;
    red.center = {540, 960};
    red.size = {1080, 960};  // the middle half of the screen
    red.color = {1, 0, 0, 1};
    list.Add(red);
    platform::TextureCache readBack(folder.Str(), engine.GetBackend().GetGraphics());
    for (glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{1920, 1080}, glm::ivec2{333, 777}, glm::ivec2{1, 1}}) {
        const std::string name = std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
        ASSERT_TRUE(engine.GetRenderer().SavePng(list, size, (folder.Path() / name).string())) << name;
        const std::vector<uint8_t> bytes = ReadBytes(folder.Path() / name);
        // The signature takes 8 bytes and the chunk's length and type 8 more, so the width starts
        // at 16 and the height at 20. Bytes 24 and 25 are the last ones read.
        ASSERT_GT(bytes.size(), 26u) << name;
        // IHDR: width, height, 8 bits a channel, colour type 2 (RGB without alpha).
        EXPECT_EQ(BigEndian(bytes, 16), static_cast<uint32_t>(size.x)) << name;
        EXPECT_EQ(BigEndian(bytes, 20), static_cast<uint32_t>(size.y)) << name;
        EXPECT_EQ(bytes[24], 8) << name;
        EXPECT_EQ(bytes[25], 2) << name;
        const platform::TextureId shot = readBack.Picture(name);
        ASSERT_EQ(readBack.Size(shot), size) << name;
        EXPECT_EQ(readBack.PixelAt(shot, size / 2), glm::u8vec4(255, 0, 0, 255)) << name;
    }
    // The page shows above and below the red band.
    const platform::TextureId tall = readBack.Picture("540x960.png");
    // At half size the red band covers y 240 to 720, so y = 100 is page.
    EXPECT_EQ(readBack.PixelAt(tall, {270, 100}), glm::u8vec4(246, 241, 231, 255));
    const platform::TextureId wide = readBack.Picture("1920x1080.png");
    // A 1080x1920 view fits 1080 rows at 0.5625, about 607 pixels wide, so x = 10 lies far out in
    // the left bar.
    EXPECT_EQ(readBack.PixelAt(wide, {10, 540}), glm::u8vec4(0, 0, 0, 255)) << "the bars are black";
}

TEST(Screenshot, FailuresAreOneLineAndNoFile) {
    testsupport::TempDir folder("shots");
    Engine engine{Engine::Options{}};
    struct Case {
        glm::ivec2 size;
        std::string path;
        std::string linePrefix;
    };
    const std::string inMissingFolder = (folder.Path() / "no/such/folder/shot.png").string();
    const std::string tooSmall = (folder.Path() / "small.png").string();
    // The first text stops after the colon because the reason that follows comes from outside this
    // test.
    const std::vector<Case> cases = {
        {{540, 960}, inMissingFolder, "Could not write " + inMissingFolder + ": "},
        {{0, 0}, tooSmall, "Could not write " + tooSmall + ": a picture of 0x0 pixels cannot be made (each side must be 1 to 16384)"},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        EXPECT_FALSE(engine.GetRenderer().SavePng(DrawList{}, c.size, c.path));
        ASSERT_EQ(log.Entries().size(), 1u) << c.path;
        // Searching backwards from position 0 can match just at the start, so this asks whether
        // the line begins with the prefix.
        EXPECT_EQ(log.Entries()[0].text.rfind(c.linePrefix, 0), 0u) << log.Entries()[0].text;
        EXPECT_FALSE(std::filesystem::exists(c.path));
    }
}

}  // namespace
