/*
 * Checks how a board move is read from and written to its script line, and how a loaded solutions
 * file answers for a level and a board state. The JSON tests build a file in memory, pass it to
 * LevelSolutions::Read and then question the class through its static calls. What was read is
 * therefore shared by the whole process, and the fixture has to empty it between tests.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "levels/BoardState.h"
#include "levels/LevelSolutions.h"

namespace {

using game::BoardMove;
using game::LevelSolutions;
using nlohmann::json;

TEST(LevelSolutionsTest, MovesReadBackFromTheirScriptLinesAndNothingElse) {
    struct Case {
        std::string line;
        std::optional<BoardMove> move;
    };
    // Frames and points count from 1, so "tap 2 3" means frame 2, point 3, and a tap carries an
    // empty piece name. Numbers out of range, missing or extra words and unknown verbs give no
    // move at all.
    const std::vector<Case> cases = {
        {"drag Kid 1 2", BoardMove{"Kid", 1, 2}},
        {"tap 2 3", BoardMove{"", 2, 3}},
        {"drag Kid 3 1", std::nullopt},  // there are two frames
        {"tap 1 4", std::nullopt},       // and three points
        {"tap 1 0", std::nullopt},
        {"drag Kid 1", std::nullopt},
        {"tap 1 1 1", std::nullopt},
        {"tap one 1", std::nullopt},
        {"press 1 1", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(BoardMove::FromScript(c.line), c.move);
        // Only accepted lines make the round trip; a refused one has no move to write back.
        if (c.move) {
            EXPECT_EQ(c.move->Script(), c.line);
        }
    }
}

class LevelSolutionsRead : public ::testing::Test {
protected:
    // Runs even when an ASSERT_ ends a test early, so a failed test leaves no solutions behind for
    // the next.
    ~LevelSolutionsRead() override { LevelSolutions::Clear(); }
};

TEST_F(LevelSolutionsRead, GivesTheNextMoveAndTheDeadEndsOfAKnownBoard) {
    std::string error;
    ASSERT_TRUE(LevelSolutions::Read({{"levels",
                                       {{"Level6",
                                         {{"nextMoves", {{"start", "drag Kid 1 1"}, {"wrong", "tap 1 1"}}},
                                          {"deadEnds", {"stuck"}}}}}}},
                                     error))
        << error;
    EXPECT_EQ(LevelSolutions::NextMove("Level6", "start"), (BoardMove{"Kid", 1, 1}));
    EXPECT_EQ(LevelSolutions::NextMove("Level6", "wrong"), (BoardMove{"", 1, 1}));
    // A board or a level the solutions do not know has no move: the hint shows its arrows only.
    EXPECT_EQ(LevelSolutions::NextMove("Level6", "stuck"), std::nullopt);
    EXPECT_EQ(LevelSolutions::NextMove("Level7", "start"), std::nullopt);
    // Dead ends are kept per level: the same state name under Level7 is not one.
    EXPECT_TRUE(LevelSolutions::IsDeadEnd("Level6", "stuck"));
    EXPECT_FALSE(LevelSolutions::IsDeadEnd("Level6", "start"));
    EXPECT_FALSE(LevelSolutions::IsDeadEnd("Level7", "stuck"));
}

TEST_F(LevelSolutionsRead, RefusesWhatIsNotASolutionsFileAndThenHoldsNothing) {
    struct Case {
        json data;
        std::string says;
    };
    const json good = {{"nextMoves", {{"start", "drag Kid 1 1"}}}, {"deadEnds", json::array()}};
    // The faults go from the outermost shape inwards. In the last case Level5 is good and only
    // Level6 is bad, so one valid level does not save the rest.
    const std::vector<Case> cases = {
        {json::array(), "no \"levels\" object"},
        {{{"levels", json::array()}}, "no \"levels\" object"},
        {{{"levels", {{"Level6", {{"nextMoves", json::object()}}}}}}, "level \"Level6\" has no \"nextMoves\" object and \"deadEnds\" list"},
        {{{"levels", {{"Level6", {{"nextMoves", {{"start", "jump"}}}, {"deadEnds", json::array()}}}}}},
         "level \"Level6\": the next move from \"start\" is not a drag or a tap"},
        {{{"levels", {{"Level5", good}, {"Level6", {{"nextMoves", json::object()}, {"deadEnds", {1}}}}}}},
         "level \"Level6\": a dead end is not a state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.dump());
        std::string error;
        // Loading a good file first makes the Empty() check below meaningful: it shows the failed
        // read cleared the data, not that there was none.
        ASSERT_TRUE(LevelSolutions::Read({{"levels", {{"Level5", good}}}}, error)) << error;
        EXPECT_FALSE(LevelSolutions::Read(c.data, error));
        EXPECT_EQ(error, c.says);
        // What was held before is gone too: no half-read file steers the hint.
        EXPECT_TRUE(LevelSolutions::Empty());
        EXPECT_EQ(LevelSolutions::NextMove("Level5", "start"), std::nullopt);
    }
}

}  // namespace
