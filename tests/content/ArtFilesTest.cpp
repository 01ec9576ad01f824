#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Every committed SVG picture, relative to the assets folder.
std::vector<std::filesystem::path> Pictures() {
    std::vector<std::filesystem::path> found;
    const std::filesystem::path root = std::filesystem::path(SF_ASSETS_DIR) / "art";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".svg") found.push_back(entry.path());
    return found;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ArtFilesTest, PicturesAvoidWhatTheSvgReaderGetsWrong) {
    const std::vector<std::filesystem::path> pictures = Pictures();
    ASSERT_GT(pictures.size(), 100u);
    for (const auto& path : pictures) {
        const std::string text = Read(path);
        SCOPED_TRACE(path.string());
        // Dashed curves come out with stray lines: dashes are drawn as separate strokes.
        EXPECT_EQ(text.find("stroke-dasharray"), std::string::npos);
        // Captions are the game's own text; an SVG text would not be drawn at all.
        EXPECT_EQ(text.find("<text"), std::string::npos);
        // A format placeholder left in by the art script makes the element unreadable.
        EXPECT_EQ(text.find("%s"), std::string::npos);
        EXPECT_EQ(text.rfind("<svg", 0), 0u);
        EXPECT_NE(text.find("</svg>"), std::string::npos);
    }
}

}  // namespace
