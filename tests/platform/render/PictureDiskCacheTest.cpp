/*
 * Checks that rasterized pictures are kept on disk and reused by later runs of the game. A run is
 * played by a DiskStart, a fresh texture cache over the test's assets folder and disk folder;
 * ending one and building another leaves the disk as the way pixels can pass between them. The
 * tests tell a disk read from new work by the rasterization count and the disk counters, and not
 * by the pixels alone. Between runs they damage the entry, change the source picture or prepare
 * the folder. One test calls the disk cache directly, without a texture cache.
 */
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempDir.h"
#include "platform/log/Log.h"
#include "platform/render/PictureDiskCache.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/TextureCache.h"
#include "platform/system/Backend.h"

namespace {

namespace fs = std::filesystem;
using platform::PictureDiskCache;
using platform::TextureCache;

// A 40x20 picture whose halves are green and yellow: other pixels than the shared fixture's.
const std::string kGreenYellowSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
    "<rect x='0' y='0' width='20' height='20' fill='#00ff00'/>"
    "<rect x='20' y='0' width='20' height='20' fill='#ffff00'/></svg>";

// A file that cannot be opened reads as an empty string, with no error of its own.
std::string DiskBytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next start opens it. Truncating leaves no tail of the old entry behind a shorter text.
void DiskWriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }

// One start of the game's picture side: a texture cache over the test's assets and disk folder.
struct DiskStart {
    // Turns the disk cache on before a picture can be asked for, so the first request already goes
    // through it.
    DiskStart(const std::string& assets, const std::string& folder) : cache(assets, backend->GetGraphics()) {
        cache.UseDiskCache(folder);
    }
    // Returns a copy, so the pixels can be compared after this start is gone. An empty vector
    // means the cache had no surface for the picture.
    std::vector<uint32_t> Pixels(const std::string& path, glm::ivec2 size) {
        const platform::TextureId id = cache.Picture(path, size);
        const platform::Bitmap* bitmap = cache.Surface(id);
        return bitmap == nullptr ? std::vector<uint32_t>() : bitmap->pixels;
    }
    // Must stay declared before the cache: members are built in this order, and the cache's
    // constructor takes the graphics from the backend. Destruction runs the other way, so the
    // backend outlives the cache.
    std::shared_ptr<platform::Backend> backend = platform::OffscreenBackend();
    TextureCache cache;
};

class PictureDiskCacheTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::WriteFile(assets.Path() / "art/halves.svg", testsupport::kHalvesSvg); }

    // A subfolder that the fixture does not create, which lets a test see whether the cache made
    // it.
    std::string Folder() const { return (disk.Path() / "pictures").string(); }
    // The one entry file in the folder (fails the test when there is not exactly one).
    fs::path OnlyEntry() const {
        // The count is checked with EXPECT because ASSERT macros need a function that returns
        // void. The empty path then keeps front() from being called on an empty vector.
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(Folder())) found.push_back(e.path());
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? fs::path() : found.front();
    }

    testsupport::TempDir assets{"disk-assets"};
    testsupport::TempDir disk{"disk-cache"};
};

// The sizes {40, 20} and {0, 0} both come to 40x20 pixels here, yet they count as two
// rasterizations and two entries. {30, 0} leaves the height to the proportions: 30 * 20 / 40 = 15.
TEST_F(PictureDiskCacheTest, ALaterStartDrawsFromTheDiskWithoutRasterizing) {
    // Exact sizes, the own size and a side that follows the proportions are entries of their own.
    const std::vector<glm::ivec2> sizes = {{40, 20}, {17, 9}, {0, 0}, {30, 0}, {12, 30}};
    std::vector<std::vector<uint32_t>> first;
    {
        // The scope ends the first start, so nothing it holds in memory can serve the later one.
        DiskStart start(assets.Str(), Folder());
        for (glm::ivec2 size : sizes) first.push_back(start.Pixels("art/halves.svg", size));
        EXPECT_EQ(start.cache.SvgRasterizations(), sizes.size());
        EXPECT_EQ(start.cache.DiskCounts().written, sizes.size());
    }
    DiskStart later(assets.Str(), Folder());
    for (size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << sizes[i].x << "x" << sizes[i].y);
        // Without this, two failed pictures would compare equal as empty vectors.
        ASSERT_FALSE(first[i].empty());
        EXPECT_EQ(later.Pixels("art/halves.svg", sizes[i]), first[i]);
    }
    EXPECT_EQ(later.cache.SvgRasterizations(), 0u);
    EXPECT_EQ(later.cache.DiskCounts().hits, sizes.size());
    EXPECT_EQ(later.cache.DiskCounts().written, 0u);
    // The natural size has to be known even though this start rasterized nothing.
    EXPECT_EQ(later.cache.NaturalSize("art/halves.svg"), glm::vec2(40, 20));
    // Only whole entries are left: no temporary files.
    for (const auto& e : fs::directory_iterator(Folder())) EXPECT_EQ(e.path().extension(), ".px") << e.path();
}

// A damaged entry is never shown: it reads as a miss, the picture is rasterized and the entry
// written again, so the start after that reads it.
struct DamageCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Takes the bytes of a whole entry and returns what the file shall hold instead.
    std::function<std::string(std::string)> damage;
};

// Adds the parameter through WithParamInterface, since TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class PictureDiskDamageTest : public PictureDiskCacheTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PictureDiskDamageTest, IsIgnoredAndRewritten) {
    const glm::ivec2 size{24, 12};
    std::vector<uint32_t> made;
    {
        DiskStart start(assets.Str(), Folder());
        made = start.Pixels("art/halves.svg", size);
    }
    // The first start has ended here, so its entry is complete before it is changed by hand.
    const fs::path entry = OnlyEntry();
    DiskWriteBytes(entry, GetParam().damage(DiskBytesOf(entry)));
    {
        DiskStart damaged(assets.Str(), Folder());
        EXPECT_EQ(damaged.Pixels("art/halves.svg", size), made);
        EXPECT_EQ(damaged.cache.SvgRasterizations(), 1u);
        // A rejected entry is counted apart from one that was not found, which proves that the
        // damaged file was looked at.
        EXPECT_EQ(damaged.cache.DiskCounts().rejected, 1u);
        EXPECT_EQ(damaged.cache.DiskCounts().written, 1u);
    }
    DiskStart repaired(assets.Str(), Folder());
    EXPECT_EQ(repaired.Pixels("art/halves.svg", size), made);
    EXPECT_EQ(repaired.cache.SvgRasterizations(), 0u);
}

// The header's fields, by their place in the file.
constexpr size_t kOrderAt = 8, kFormatAt = 12, kRendererAt = 16, kWidthAt = 28, kHeaderBytes = 64;

// Overwrites four bytes in the machine's own byte order and keeps the length, so a case changes
// one field and nothing else. An offset past the end would throw.
std::string WithWord(std::string bytes, size_t at, uint32_t value) {
    bytes.replace(at, sizeof value, reinterpret_cast<const char*>(&value), sizeof value);
    return bytes;
}

// The two version cases write the current number plus one, so they still differ when the constant
// is raised. The last case keeps the entry's length, so length alone cannot give it away. An empty
// file must count as rejected too, not as missing.
INSTANTIATE_TEST_SUITE_P(
    Damage, PictureDiskDamageTest,
    ::testing::Values(
        DamageCase{"FlippedPixelByte", [](std::string b) { b[kHeaderBytes + 100] ^= 0x40; return b; }},
        DamageCase{"Truncated", [](std::string b) { return b.substr(0, b.size() - 7); }},
        DamageCase{"OnlyPartOfTheHeader", [](std::string b) { return b.substr(0, 20); }},
        DamageCase{"Empty", [](std::string) { return std::string(); }},
        DamageCase{"LongerThanItsPixels", [](std::string b) { return b + "tail"; }},
        DamageCase{"WrongSizeInTheHeader", [](std::string b) { return WithWord(b, kWidthAt, 12); }},
        DamageCase{"OtherByteOrder", [](std::string b) { return WithWord(b, kOrderAt, 0x04030201u); }},
        DamageCase{"OlderLayout", [](std::string b) { return WithWord(b, kFormatAt, PictureDiskCache::kFormatVersion + 1); }},
        DamageCase{"OlderRenderer", [](std::string b) { return WithWord(b, kRendererAt, PictureDiskCache::kRendererVersion + 1); }},
        DamageCase{"NotAnEntryAtAll", [](std::string b) { return std::string(b.size(), 'x'); }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(PictureDiskCacheTest, AChangedPictureUnderTheSameNameIsMadeAfresh) {
    const glm::ivec2 size{40, 20};
    {
        DiskStart start(assets.Str(), Folder());
        ASSERT_FALSE(start.Pixels("art/halves.svg", size).empty());
    }
    // Path and size stay the same, and the entry of the red and blue picture is still in the
    // folder. Just the content of the source file can tell the cache that the entry does not fit.
    testsupport::WriteFile(assets.Path() / "art/halves.svg", kGreenYellowSvg);
    DiskStart later(assets.Str(), Folder());
    const platform::TextureId id = later.cache.Picture("art/halves.svg", size);
    // The halves meet at x = 20, so 5 and 35 lie well inside each, away from blended edge pixels.
    EXPECT_EQ(later.cache.PixelAt(id, {5, 10}), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(later.cache.PixelAt(id, {35, 10}), glm::u8vec4(255, 255, 0, 255));
    EXPECT_EQ(later.cache.SvgRasterizations(), 1u);
}

TEST_F(PictureDiskCacheTest, EntriesOfAnotherRasterizerAreNotRead) {
    platform::Bitmap picture(glm::ivec2{2, 1});
    picture.pixels = {0xff112233u, 0x80445566u};
    PictureDiskCache one(Folder(), "rasterizer 1.0");
    one.Store(testsupport::kHalvesSvg, {2, 1}, picture);
    platform::Bitmap back;
    // Proves that the entry is readable, so the two refusals below come from the differing key and
    // not from a failed store.
    ASSERT_TRUE(one.Load(testsupport::kHalvesSvg, {2, 1}, back));
    EXPECT_EQ(back.pixels, picture.pixels);

    PictureDiskCache updated(Folder(), "rasterizer 1.1");
    EXPECT_FALSE(updated.Load(testsupport::kHalvesSvg, {2, 1}, back));
    // Same rasterizer and same source, but one pixel taller than what was stored.
    EXPECT_FALSE(one.Load(testsupport::kHalvesSvg, {2, 2}, back));
}

TEST_F(PictureDiskCacheTest, AFolderThatCannotBeMadeLeavesTheGameAsWithout) {
    // A plain file cannot hold a subfolder, so making the folder fails whatever rights the user
    // running the test has.
    testsupport::WriteFile(disk.Path() / "plain-file", std::string("in the way"));
    const std::string folder = (disk.Path() / "plain-file" / "pictures").string();
    platform::LogCapture log;
    DiskStart start(assets.Str(), folder);
    const std::vector<uint32_t> a = start.Pixels("art/halves.svg", {40, 20});
    const std::vector<uint32_t> b = start.Pixels("art/halves.svg", {20, 10});
    EXPECT_EQ(a.size(), 800u);
    EXPECT_EQ(b.size(), 200u);
    size_t lines = 0;
    // The comparison adds 0 or 1, so this counts the lines that mention the folder. Two pictures
    // were made above, which gives a repeated message the chance to show.
    for (const platform::Log::Entry& e : log.Entries()) lines += e.text.find("picture cache folder") != std::string::npos;
    EXPECT_EQ(lines, 1u) << "one line, not one a picture";
    EXPECT_EQ(start.cache.DiskCounts().written, 0u);
}

TEST_F(PictureDiskCacheTest, ARunThatRasterizesNothingMakesNoFolder) {
    testsupport::WriteFile(assets.Path() / "art/tiny.png", testsupport::kTinyPng);
    DiskStart start(assets.Str(), Folder());
    EXPECT_NE(start.cache.Picture("art/tiny.png"), 0u);
    // Asking an SVG for its natural size must not rasterize it, or an entry and its folder would
    // appear.
    EXPECT_EQ(start.cache.NaturalSize("art/halves.svg"), glm::vec2(40, 20));
    EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(PictureDiskCacheTest, TrimsTheOldestPastItsLimitAndAbandonedTemporaries) {
    fs::create_directories(Folder());
    const fs::path old = fs::path(Folder()) / "0000000000000000-1x1.px";
    const fs::path abandoned = fs::path(Folder()) / "0000000000000000-2x2.px.tmp-1-0";
    const fs::path recent = fs::path(Folder()) / "0000000000000000-3x3.px.tmp-1-1";
    for (const fs::path& p : {old, abandoned, recent}) testsupport::WriteFile(p, std::string("x"));
    // Larger than the limit without taking the space: a file with a hole.
    fs::resize_file(old, PictureDiskCache::kMaxBytes + 1);
    // Set after the files are written and resized, because both would move the write time to now.
    // The third file keeps its fresh time and stands for a write still under way.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::last_write_time(old, longAgo);
    fs::last_write_time(abandoned, longAgo);

    DiskStart start(assets.Str(), Folder());
    // Drawing one new picture has to be enough to set off the trimming.
    ASSERT_FALSE(start.Pixels("art/halves.svg", {40, 20}).empty());
    EXPECT_FALSE(fs::exists(old));
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(recent)) << "another copy of the game may be writing it";
    EXPECT_EQ(start.cache.DiskCounts().written, 1u);
}

}  // namespace
