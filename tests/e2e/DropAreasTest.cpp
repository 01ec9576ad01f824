/*
 * Plays one drag per table row in the program and checks where the piece ended up. A row gives its
 * target in the pixels of the frame's art; the layout class reads the level's own template and
 * turns both the piece in the tray and the target into screen pixels. These go into a press, move
 * and release script, whose dump shows what each drop point holds. Because positions come from the
 * templates, moving a tray or a frame there needs no change to the table.
 */
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "e2e/GameRun.h"

namespace {

using namespace testsupport;

// One drag from the tray to a spot of a level's opening picture, in the frame art's pixels
// (1000 x 760, origin top left), so a row reads against the picture itself. `point` is the drop
// point that must take the piece, "" for a spot that must refuse it.
struct DropCase {
    int level;
    const char* piece;
    int frame;
    glm::vec2 art;
    const char* point;
    const char* what;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DropCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) { *os << "level " << c.level << ": " << c.what; }

const std::vector<DropCase>& DropCases() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<DropCase> cases = {
        {1, "Boy", 1, {40, 600}, "1", "the boy at the far left of the path"},
        {1, "Girl", 1, {960, 600}, "2", "the girl at the far right of the path"},
        {3, "Police", 2, {300, 650}, "2", "the police on the rug in the dark room"},
        {3, "Police", 2, {150, 330}, "", "the police on the sofa's back"},
        {4, "Thief", 1, {40, 470}, "1", "the thief at the left end of the pavement"},
        {4, "BananaPeel", 2, {150, 470}, "2", "the peel on the pavement further left"},
        {5, "Prisoner", 1, {100, 380}, "1", "the prisoner on his bed"},
        {5, "Rope", 2, {200, 300}, "2", "the rope on the left of the wall"},
        {5, "Rope", 2, {500, 80}, "", "the rope in the night sky"},
        {6, "Kid", 1, {600, 380}, "1", "the kid on the pillow"},
        {6, "Kid", 1, {330, 690}, "1", "the kid on the rug beside the bed"},
        {6, "Kid", 1, {250, 150}, "", "the kid on the window"},
        {6, "Spider", 2, {520, 420}, "2", "the spider on the bed"},
        {7, "Soap", 2, {560, 440}, "2", "the soap in the basin"},
        {8, "Swimmer", 1, {800, 550}, "1", "the swimmer out in the sea"},
        {8, "Swimmer", 1, {600, 120}, "", "the swimmer in the sky"},
        {8, "Lifebuoy", 2, {930, 500}, "2", "the lifebuoy at the right of the sea"},
        {9, "PoliceDog", 2, {440, 650}, "1", "the dog in the middle of the alley"},
        {9, "Hero", 2, {560, 650}, "2", "the hero in the middle of the alley"},
        {10, "Umbrella", 2, {900, 480}, "1", "the umbrella at the right of the kerb"},
        {12, "WaterBucket", 2, {318, 480}, "1", "the bucket on the classroom door"},
        {12, "WaterBucket", 2, {850, 300}, "", "the bucket on the lockers"},
        {13, "Wrench", 2, {700, 400}, "1", "the wrench in the TV's open back"},
        {13, "Wrench", 2, {800, 100}, "", "the wrench on the wall above the TV"},
    };
    return cases;
}

// Where a level template puts things, in pixels of the 1080 x 1920 reference screen (100 pixels a
// unit, the origin at its centre).
class LevelLayout {
public:
    explicit LevelLayout(int level) {
        std::ifstream in(std::filesystem::path(SF_ASSETS_DIR) / "templates" / "levels" / ("Level" + std::to_string(level) + ".json"));
        // With exceptions turned off, a missing or malformed template gives a discarded value
        // without children, and the first lookup then reports the missing object as a test
        // failure.
        data_ = nlohmann::json::parse(in, nullptr, false);
    }
    glm::vec2 Piece(const std::string& name) const {
        const nlohmann::json& tray = Child(data_, "Tray");
        // Positions are relative to the parent, so the tray's own position is added to the
        // piece's.
        return Screen(At(tray) + At(Child(tray, name)));
    }
    glm::vec2 InFrame(int frame, glm::vec2 art) const {
        const nlohmann::json& f = Child(data_, "Frame" + std::to_string(frame));
        const float scale = f.value("scale", 1.0f);
        // The art's centre (500, 380) is the frame's origin, at 100 pixels a unit, and y is turned
        // round because art counts downwards. Art (40, 600) lies at (-4.6, -2.2) units from the
        // frame's centre before the frame's scale is applied.
        return Screen(At(f) + scale * glm::vec2((art.x - 500.0f) / 100.0f, (380.0f - art.y) / 100.0f));
    }

private:
    static const nlohmann::json& Child(const nlohmann::json& parent, const std::string& name) {
        // Static because a reference to it is returned. Being an empty object, it lets the caller
        // go on with position (0, 0) after the failure has been recorded.
        static const nlohmann::json none = nlohmann::json::object();
        const auto children = parent.find("children");
        if (children != parent.end())
            for (const nlohmann::json& child : *children)
                if (child.value("name", "") == name) return child;
        ADD_FAILURE() << "no object " << name;
        return none;
    }
    static glm::vec2 At(const nlohmann::json& object) {
        const nlohmann::json p = object.value("position", nlohmann::json::array({0.0, 0.0}));
        return {p[0].get<float>(), p[1].get<float>()};
    }
    // World (0, 2.6) becomes (540, 700): y grows upwards in the world and downwards on the screen.
    static glm::vec2 Screen(glm::vec2 world) { return {540.0f + world.x * 100.0f, 960.0f - world.y * 100.0f}; }

    nlohmann::json data_;
};

// Adding 0.5 before the cast rounds to the nearest whole pixel, which holds for coordinates that
// are not negative.
std::string Pixel(glm::vec2 p) { return std::to_string(static_cast<int>(p.x + 0.5f)) + " " + std::to_string(static_cast<int>(p.y + 0.5f)); }

class DropAreaRunTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(DropAreaRunTest, LandsWhereThePictureInvitesIt) {
    const DropCase& c = GetParam();
    const LevelLayout layout(c.level);
    const std::string from = Pixel(layout.Piece(c.piece));
    const std::string to = Pixel(layout.InFrame(c.frame, c.art));
    // The piece is pressed where it lies in the tray, dragged by way of (540, 1200) and released
    // on the target, with frames in between so that the game sees each step of the drag.
    const std::string script = "frames 3\npress " + from + "\nframes 2\nmove 540 1200\nframes 3\nmove " + to +
                               "\nframes 3\nrelease " + to + "\nwait 1\ndump\n";
    // Level, frame and art position together name the folder, since several rows share a level and
    // a frame. Each case thus starts from its own data, set to its level.
    const auto data = FreshData("sf_drop_area_" + std::to_string(c.level) + "_" + std::to_string(c.frame) + "_" +
                                    std::to_string(static_cast<int>(c.art.x)) + "_" + std::to_string(static_cast<int>(c.art.y)),
                                c.level);
    const RunResult run = PlayScript(data, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 1u) << run.output;
    const nlohmann::json& frames = dumps[0]["level"]["frames"];
    for (int frame = 1; frame <= 2; ++frame) {
        for (const char* point : {"1", "2", "3"}) {
            // Compares the text, not the pointers. A point of "" equals none of "1", "2" and "3",
            // so a refused drop expects all six places to be empty; a drop that lands also expects
            // the other five to be empty.
            const bool here = frame == c.frame && std::string(point) == c.point;
            EXPECT_EQ(frames[frame - 1]["points"][point], here ? c.piece : "")
                << "frame " << frame << " point " << point << " (dropped at " << to << ")";
        }
    }
    std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Levels, DropAreaRunTest, ::testing::ValuesIn(DropCases()),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores. The first row becomes Level1Frame1_40_600_Lands.
                             const DropCase& c = info.param;
                             return "Level" + std::to_string(c.level) + "Frame" + std::to_string(c.frame) + "_" +
                                    std::to_string(static_cast<int>(c.art.x)) + "_" + std::to_string(static_cast<int>(c.art.y)) +
                                    (*c.point ? "_Lands" : "_Refused");
                         });

}  // namespace
