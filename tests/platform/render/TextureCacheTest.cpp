/*
 * Checks how pictures are loaded, sized, kept and let go by the texture cache, using small files
 * written to a temporary folder and a backend that needs no window. A path and a requested size go
 * in, an id comes out, and the tests read size, pixels and log lines back through that id. Id 0
 * stands for no picture. Several tests depend on call order, since the cache remembers earlier
 * requests, logs a problem once and ages pictures by calls to NextFrame. One test runs over the
 * shipped SVG files instead of the fixture's own.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempDir.h"
#include "platform/log/Log.h"
#include "platform/render/TextureCache.h"
#include "platform/system/Backend.h"
#include "platform/render/RenderTestSupport.h"

using platform::TextureCache;
using platform::TextureId;

namespace {

// Pixel colours as RGBA.
const glm::u8vec4 kRed{255, 0, 0, 255};
const glm::u8vec4 kBlue{0, 0, 255, 255};

// The cache takes its folder and graphics from the two members declared before it, so their order
// matters. They are also destroyed after it.
class TextureCacheTest : public ::testing::Test {
protected:
    // The cache already exists when these files are written, which works because it reads a file
    // only when asked for it.
    void SetUp() override {
        testsupport::WriteFile(assets.Path() / "art/tiny.png", testsupport::kTinyPng);
        testsupport::WriteFile(assets.Path() / "art/halves.svg", testsupport::kHalvesSvg);
        testsupport::WriteFile(assets.Path() / "art/broken.png", std::string("not a picture at all"));
        testsupport::WriteFile(assets.Path() / "art/broken.svg", std::string("<html>no svg here</html>"));
        testsupport::WriteFile(assets.Path() / "art/empty.svg", std::string());
        // Width and height are there, but the root element is never closed with '>', so the cache
        // must not take a size from it.
        testsupport::WriteFile(assets.Path() / "art/garbled.svg", std::string("<svg width='10' height='10'"));
        // The root has a stroke-width and the rect inside has a width, but neither is the
        // picture's own width. A loose search for "width=" would wrongly find one.
        testsupport::WriteFile(assets.Path() / "art/sizeless.svg",
                               std::string("<svg xmlns='http://www.w3.org/2000/svg' stroke-width='3'><rect width='5' height='5'/></svg>"));
        // Sized by its viewBox alone.
        testsupport::WriteFile(assets.Path() / "art/boxed.svg",
                               std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 30 12'><rect width='30' height='12'/></svg>"));
    }

    testsupport::TempDir assets{"textures"};
    std::shared_ptr<platform::Backend> backend = platform::OffscreenBackend();
    TextureCache cache{assets.Str(), backend->GetGraphics()};
};

TEST_F(TextureCacheTest, LoadsNothingUntilAskedAndPngAtItsOwnSize) {
    EXPECT_EQ(cache.Count(), 0u);
    // Asked before any Picture call, so the size has to come from the file itself.
    EXPECT_EQ(cache.NaturalSize("art/tiny.png"), glm::vec2(3, 2));
    const TextureId png = cache.Picture("art/tiny.png");
    ASSERT_NE(png, 0u);
    EXPECT_EQ(cache.Size(png), glm::ivec2(3, 2));
    // Straight alpha survives the conversion to the cache's format.
    EXPECT_EQ(cache.PixelAt(png, {0, 0}), kRed);
    // Premultiplied storage would have lowered the blue to about 127. Getting 255 back shows that
    // colour and alpha are kept apart.
    EXPECT_EQ(cache.PixelAt(png, {1, 0}), glm::u8vec4(0, 0, 255, 127));
    EXPECT_EQ(cache.PixelAt(png, {2, 0}), glm::u8vec4(255, 255, 255, 255));
    EXPECT_EQ(cache.PixelAt(png, {0, 1}), glm::u8vec4(0, 255, 0, 255));
    // Only alpha is checked, because the colour of a fully transparent pixel cannot be seen.
    EXPECT_EQ(cache.PixelAt(png, {1, 1}).w, 0);
    EXPECT_EQ(cache.PixelAt(png, {2, 1}), glm::u8vec4(0, 0, 0, 255));
    // A raster picture has one size: any request gives the same picture.
    EXPECT_EQ(cache.Picture("art/tiny.png", {300, 200}), png);
    // Another spelling of the same path must reach the same entry, or the count below would be 2.
    EXPECT_EQ(cache.Picture("art/./tiny.png"), png);
    EXPECT_EQ(cache.Count(), 1u);
}

TEST_F(TextureCacheTest, SvgIsRasterizedPerRequestedSize) {
    // Sizes are asked for both files, but only halves.svg is ever requested as a picture. The
    // final count can then show that asking for a size stores nothing.
    EXPECT_EQ(cache.NaturalSize("art/halves.svg"), glm::vec2(40, 20));
    EXPECT_EQ(cache.NaturalSize("art/boxed.svg"), glm::vec2(30, 12));
    struct Case {
        glm::ivec2 request;
        glm::ivec2 size;
    };
    // A side of 0 is worked out from the 40x20 natural size: 100 wide is 2.5 times 40, so the
    // height is 50, and 5 high is a quarter of 20, so the width is 10.
    const std::vector<Case> cases = {
        {{0, 0}, {40, 20}},     // its own size
        {{80, 40}, {80, 40}},
        {{20, 10}, {20, 10}},
        {{100, 0}, {100, 50}},  // one side given: the other keeps the proportions
        {{0, 5}, {10, 5}},
        {{30, 60}, {30, 60}},   // other proportions: stretched, still the whole picture
        {{200, 20}, {200, 20}},
    };
    std::vector<TextureId> ids;
    for (const Case& c : cases) {
        const TextureId id = cache.Picture("art/halves.svg", c.request);
        ASSERT_NE(id, 0u) << c.request.x << "x" << c.request.y;
        EXPECT_EQ(cache.Size(id), c.size) << c.request.x << "x" << c.request.y;
        // Left quarter red, right quarter blue at every size and proportion.
        EXPECT_EQ(cache.PixelAt(id, {c.size.x / 4, c.size.y / 2}), kRed) << c.request.x << "x" << c.request.y;
        // The samples lie at a quarter and three quarters of the width, away from the colour edge
        // in the middle, where scaling may blend. At 20x10 they are x = 5 and x = 15.
        EXPECT_EQ(cache.PixelAt(id, {c.size.x * 3 / 4, c.size.y / 2}), kBlue) << c.request.x << "x" << c.request.y;
        // Checked before the id is added to the list, otherwise it would find itself.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0) << "a new size is a new picture";
        ids.push_back(id);
    }
    // Asked again, each size comes from the cache.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cache.Picture("art/halves.svg", cases[i].request), ids[i]);
    EXPECT_EQ(cache.Count(), cases.size()) << "learning boxed.svg's size rasterized nothing";
}

// The natural size comes from the root element's text; it must be the size the rasterizer gives
// the picture at its own size, or sprites sized by their art would move by a pixel.
TEST_F(TextureCacheTest, NaturalSizeIsReadWithoutRasterizingAndMatchesTheOwnSizePicture) {
    struct Case {
        const char* root;
        glm::vec2 natural;
    };
    // An inch is 96 pixels, and 72pt, 2.54cm and 25.4mm are each one inch. Sides are settled
    // separately: width 25 with a 50x40 box gives 25x40, not 25x20, so the box's proportions are
    // not applied.
    const Case cases[] = {
        {"width='40' height='20'", {40, 20}},
        {"width='10.5' height='7.2'", {11, 8}},                       // fractions round up
        {"width='10.0004' height='3'", {11, 3}},
        {"width='30px' height='12px' viewBox='0 0 60 24'", {30, 12}},  // the stated size wins over the box
        {"width='1in' height='72pt'", {96, 96}},                      // absolute units at 96 per inch
        {"width='2.54cm' height='25.4mm'", {96, 96}},
        {"viewBox='0 0 30.5 12'", {31, 12}},
        {"viewBox='5,5,30,12'", {30, 12}},
        {"width='25' viewBox='0 0 50 40'", {25, 40}},                 // each side falls back on its own
        {"width='100%' height='50%' viewBox='0 0 64 48'", {64, 48}},  // relative sizes leave it to the box
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // Each case has a file name of its own, so no answer can be left over from the case
        // before.
        const std::string file = "art/natural" + std::to_string(n++) + ".svg";
        testsupport::WriteFile(assets.Path() / file, std::string("<svg xmlns='http://www.w3.org/2000/svg' ") + c.root +
                                                         "><rect width='5' height='5' fill='red'/></svg>");
        // The order matters: the count is taken first, then the size is asked, and only afterwards
        // does Picture add an entry.
        const size_t before = cache.Count();
        EXPECT_EQ(cache.NaturalSize(file), c.natural);
        EXPECT_EQ(cache.Count(), before) << "the size is known without a picture";
        const TextureId own = cache.Picture(file);
        ASSERT_NE(own, 0u);
        EXPECT_EQ(glm::vec2(cache.Size(own)), c.natural);
    }
}

// Every shipped picture: the size read from its root element against the size the rasterizer gives
// that element. Only the root decides the own size, so each distinct root is rasterized once, bare.
TEST(TextureCacheShippedArt, StatedSizesMatchTheRasterizer) {
    namespace fs = std::filesystem;
    // A set, so files that share the same root text cost one rasterization between them.
    std::set<std::string> roots;
    for (const auto& entry : fs::recursive_directory_iterator(SF_ASSETS_DIR)) {
        if (entry.path().extension() != ".svg") continue;
        // Binary mode keeps the bytes as they are on every platform.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Searching for the tag skips whatever stands before it, such as an XML declaration.
        const size_t at = text.find("<svg");
        ASSERT_NE(at, std::string::npos) << entry.path();
        const size_t end = text.find('>', at);
        ASSERT_NE(end, std::string::npos) << entry.path();
        // The length includes the closing '>': a tag from position 5 to 20 is 16 characters.
        roots.insert(text.substr(at, end + 1 - at));
    }
    // Without this check a folder holding no SVG files would pass, since the loop below would
    // never run.
    ASSERT_FALSE(roots.empty());
    testsupport::TempDir dir{"shipped-roots"};
    auto backend = platform::OffscreenBackend();
    TextureCache cache{dir.Str(), backend->GetGraphics()};
    int n = 0;
    for (const std::string& root : roots) {
        SCOPED_TRACE(root);
        const std::string file = "root" + std::to_string(n++) + ".svg";
        // Closing the element straight away makes a complete document with no content, which is
        // enough because only the root is measured.
        testsupport::WriteFile(dir.Path() / file, root + "</svg>");
        const glm::vec2 natural = cache.NaturalSize(file);
        ASSERT_GT(natural.x, 0.0f);
        platform::Bitmap own;
        std::string error;
        // The rasterizer is called directly with {0, 0}, meaning the picture's own size, and gets
        // the same text as the file. The two sizes therefore come from separate calls on equal
        // input.
        ASSERT_TRUE(backend->GetGraphics().RasterizeSvg(root + "</svg>", {0, 0}, own, error)) << error;
        EXPECT_EQ(natural, glm::vec2(own.size));
    }
}

TEST_F(TextureCacheTest, OversizedRequestsAreCappedOnceLogged) {
    platform::LogCapture log;
    // The longer side is brought down to 4096 and the other follows: 10000 * 4096 / 20000 = 2048.
    // The proportions survive the cap.
    const TextureId big = cache.Picture("art/halves.svg", {20000, 10000});
    ASSERT_NE(big, 0u);
    EXPECT_EQ(cache.Size(big), glm::ivec2(TextureCache::kMaxSide, TextureCache::kMaxSide / 2));
    // The repeated request finds the capped picture under the size that was asked for and adds no
    // second log line.
    EXPECT_EQ(cache.Picture("art/halves.svg", {20000, 10000}), big);
    EXPECT_EQ(log.Count("assets/art/halves.svg was asked for at 20000x10000 pixels; it is drawn from at most 4096 pixels a side"), 1);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(TextureCacheTest, APictureThatStatesAHugeSizeIsReadAtMostTheCapAndKeepsItsNaturalSize) {
    struct Case {
        const char* file;
        const char* root;
        glm::vec2 natural;
        const char* line;
    };
    // The natural size stays as stated even above the cap, so layout does not depend on the cap.
    // 1e8 must be logged in plain digits. For 90000x10 the short side would shrink to about 0.46
    // of a pixel, yet a picture must still come out.
    const Case cases[] = {
        {"art/huge.svg", "width='20000' height='10000'", {20000, 10000},
         "assets/art/huge.svg states 20000x10000 pixels; it is drawn from at most 4096 pixels a side"},
        {"art/vast.svg", "width='1e8' height='1e8'", {1e8f, 1e8f},
         "assets/art/vast.svg states 100000000x100000000 pixels; it is drawn from at most 4096 pixels a side"},
        {"art/wide.svg", "viewBox='0 0 90000 10'", {90000, 10},
         "assets/art/wide.svg states 90000x10 pixels; it is drawn from at most 4096 pixels a side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testsupport::WriteFile(assets.Path() / c.file, std::string("<svg xmlns='http://www.w3.org/2000/svg' ") + c.root +
                                                           "><rect width='100%' height='100%' fill='red'/></svg>");
        // A new capture for each case, so the count of one covers this file alone, over both the
        // size question and the picture request.
        platform::LogCapture log;
        EXPECT_EQ(cache.NaturalSize(c.file), c.natural);
        const TextureId own = cache.Picture(c.file, {0, 0});
        ASSERT_NE(own, 0u);
        // Only the longer side is held to the cap; the test leaves the exact shorter side open.
        EXPECT_LE(std::max(cache.Size(own).x, cache.Size(own).y), TextureCache::kMaxSide);
        EXPECT_EQ(log.Count(c.line), 1);
        EXPECT_EQ(log.Entries().size(), 1u) << "no second line for the requests that follow";
    }
}

TEST_F(TextureCacheTest, BadPathsGiveNothingAndAreLoggedOnce) {
    struct Case {
        std::string path;
        std::string line;
    };
    // The third path enters art and then climbs two levels, ending outside the folder although it
    // starts inside. The plain "art" exists but is a folder, so it counts as no picture file.
    const std::vector<Case> cases = {
        {"/etc/hostname", "The picture path \"/etc/hostname\" leads outside assets/; it is not drawn"},
        {"../tiny.png", "The picture path \"../tiny.png\" leads outside assets/; it is not drawn"},
        {"art/../../tiny.png", "The picture path \"art/../../tiny.png\" leads outside assets/; it is not drawn"},
        {"art/missing.svg", "There is no picture file assets/art/missing.svg"},
        {"art", "There is no picture file assets/art"},
        {"art/broken.png", "assets/art/broken.png: could not be read as a picture (Unsupported image format)"},
        {"art/broken.svg", "assets/art/broken.svg: not an SVG picture (there is no <svg> element)"},
        {"art/garbled.svg", "assets/art/garbled.svg: the <svg> element states no size (give it width and height, or a viewBox)"},
        {"art/sizeless.svg", "assets/art/sizeless.svg: the <svg> element states no size (give it width and height, or a viewBox)"},
        {"art/empty.svg", "assets/art/empty.svg: the file is empty"},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        // Nine requests a path, as a sprite drawn frame after frame would make. The failure has to
        // be remembered, or the log would gain a line each time.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(cache.Picture(c.path, {64, 64}), 0u) << c.path;
            EXPECT_EQ(cache.Picture(c.path), 0u) << c.path;
            EXPECT_EQ(cache.NaturalSize(c.path), glm::vec2(0, 0)) << c.path;
        }
        // ASSERT rather than EXPECT, since the next line reads the first entry and must not run on
        // an empty log.
        ASSERT_EQ(log.Entries().size(), 1u) << c.path;
        EXPECT_EQ(log.Entries()[0].text, c.line);
    }
    EXPECT_EQ(cache.Count(), 0u);
    // An empty path is no picture, and no mistake.
    platform::LogCapture quiet;
    EXPECT_EQ(cache.Picture(""), 0u);
    EXPECT_TRUE(quiet.Entries().empty());
}

TEST_F(TextureCacheTest, ReleasedIdsAreNeverReused) {
    const TextureId first = cache.Picture("art/tiny.png");
    cache.Release(first);
    // A released id answers with a null surface and a zero size, so whoever still holds it has to
    // allow for both.
    EXPECT_EQ(cache.Surface(first), nullptr);
    EXPECT_EQ(cache.Size(first), glm::ivec2(0, 0));
    const TextureId again = cache.Picture("art/tiny.png");
    // Greater, not merely different: ids only grow, whether the picture comes from a file or from
    // pixels. An old id can therefore never show somebody else's picture.
    EXPECT_GT(again, first);
    const TextureId made = cache.FromPixels({1, 1}, {1, 2, 3, 4});
    EXPECT_GT(made, again);
    EXPECT_EQ(cache.PixelAt(made, {0, 0}), glm::u8vec4(1, 2, 3, 4));
    const uint64_t revision = cache.Revision();
    cache.Release(made);
    cache.Release(made);  // twice is harmless
    // The revision moves once for the first release; the second finds nothing to remove and must
    // not count as a change.
    EXPECT_EQ(cache.Revision(), revision + 1);
    // Only the picture loaded again is left, as the first one and the made one were both released.
    EXPECT_EQ(cache.Count(), 1u);
}

TEST_F(TextureCacheTest, MadePicturesNeedMatchingBytes) {
    platform::LogCapture log;
    // Four pixels of four bytes need 16, so 15 is refused.
    EXPECT_EQ(cache.FromPixels({2, 2}, std::vector<uint8_t>(15)), 0u);
    // No bytes do match 0 * 2 pixels, but a picture with an empty side is refused all the same.
    EXPECT_EQ(cache.FromPixels({0, 2}, {}), 0u);
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains("A picture of 2x2 pixels was handed 15 bytes; it is not drawn"));
    const TextureId ok = cache.FromPixels({2, 1}, {255, 0, 0, 255, 0, 0, 255, 128});
    EXPECT_EQ(cache.Size(ok), glm::ivec2(2, 1));
    EXPECT_EQ(cache.PixelAt(ok, {1, 0}), glm::u8vec4(0, 0, 255, 128));
    // x = 2 is one past the last column of a picture two wide. Reading there gives transparent
    // black.
    EXPECT_EQ(cache.PixelAt(ok, {2, 0}), glm::u8vec4(0, 0, 0, 0));
}

TEST_F(TextureCacheTest, UnusedSizesAreLetGoButNeverTheLatest) {
    // The order of creation is chosen with care: the own size is made after the large one, yet it
    // is let go below. The latest size is therefore the one last asked for, not the one last made.
    const TextureId small = cache.Picture("art/halves.svg", {20, 10});
    const TextureId large = cache.Picture("art/halves.svg", {80, 40});
    const TextureId own = cache.Picture("art/halves.svg");
    const TextureId png = cache.Picture("art/tiny.png");
    // Only the large size stays in use.
    for (uint64_t frame = 0; frame < TextureCache::kKeepFrames + 60; ++frame) {
        // Asking for the large size after each step marks it as used in the new frame. The 60
        // extra frames mean the test does not pin the exact frame in which unused sizes go.
        cache.NextFrame();
        EXPECT_EQ(cache.Picture("art/halves.svg", {80, 40}), large);
    }
    EXPECT_EQ(cache.Surface(small), nullptr);
    EXPECT_EQ(cache.Surface(own), nullptr);
    EXPECT_NE(cache.Surface(large), nullptr);
    EXPECT_NE(cache.Surface(png), nullptr) << "a single picture of a file stays, asked for or not";
    // Nobody asks any more: the latest size of a file is still kept for whoever holds its id.
    for (uint64_t frame = 0; frame < 2 * TextureCache::kKeepFrames; ++frame) cache.NextFrame();
    EXPECT_NE(cache.Surface(large), nullptr);
    // The small size gets a new id above the old ones, in keeping with ids never being reused.
    EXPECT_GT(cache.Picture("art/halves.svg", {20, 10}), own) << "a let-go size is made anew";
}

TEST(TextureCacheSizes, RequestsRoundUpAndAnimatedOnesStep) {
    struct Case {
        glm::vec2 shown;
        glm::ivec2 exact;
        glm::ivec2 stepped;
    };
    // Each side is handled separately. 400.5 rounds up to 401, and the next step, 412.4, rounds up
    // to 413. 1024 is itself a step and stays, while 1000 lies above the step at 980.6 and so goes
    // up to 1024. Zero and negative sides become 0.
    const std::vector<Case> cases = {
        {{0, -5}, {0, 0}, {0, 0}},
        {{10.2f, 31.0f}, {11, 31}, {11, 31}},          // small sizes are never stepped
        // Steps are 2^(k/16): 2^(139/16) = 412.4, 2^(81/16) = 33.4, 2^(160/16) = 1024.
        {{399.9999f, 400.0f}, {400, 400}, {413, 413}},  // float noise does not cost a pixel
        {{400.5f, 33.0f}, {401, 33}, {413, 34}},
        {{1000.0f, 1024.0f}, {1000, 1024}, {1024, 1024}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextureCache::ExactSize(c.shown), c.exact) << c.shown.x << "x" << c.shown.y;
        EXPECT_EQ(TextureCache::SteppedSize(c.shown), c.stepped) << c.shown.x << "x" << c.shown.y;
    }
    // A growing size passes through few steps, each at most about 4.5% above the size shown.
    std::vector<int> steps;
    // A quarter is exact in a float, so the loop really reaches 200.
    for (float v = 100.0f; v <= 200.0f; v += 0.25f) {
        const int s = TextureCache::SteppedSize({v, v}).x;
        EXPECT_GE(s, static_cast<int>(std::ceil(v)));
        // One step is a factor of 2^(1/16), about 1.0443. The added 1 allows for rounding the step
        // up to a whole pixel.
        EXPECT_LE(static_cast<float>(s), std::ceil(v) * 1.0444f + 1.0f);
        if (steps.empty() || steps.back() != s) steps.push_back(s);
    }
    // Doubling covers 16 steps, and both ends fall between steps, which adds one: from k = 107 for
    // 100 up to k = 123 for 200 makes 17.
    EXPECT_LE(steps.size(), 17u);
    // Absurd sizes stay within an int.
    EXPECT_EQ(TextureCache::ExactSize({1e12f, 1e30f}), glm::ivec2(1000000, 1000000));
    // Only a lower bound, because a step may lie above the capped size. A value that had
    // overflowed to a negative int would fail here.
    EXPECT_GE(TextureCache::SteppedSize({1e12f, 1e30f}).x, 1000000);
}

}  // namespace
