/*
 * Checks the rules LevelProgress applies to the stored settings: which levels are solved, which
 * one is current and whether the finished page is owed. No engine is needed, since the functions
 * take a Settings object that the fixture replaces whenever a row needs an empty one. Solved
 * levels share one int, with level n at bit n - 1. Migrate fills that int from the old level
 * number, and the presence of the key, even with the value 0, marks this as done.
 */
#include <climits>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/LevelProgress.h"
#include "platform/storage/Settings.h"

namespace {

using game::LevelProgress;

// Memory-only stored settings; each case starts from an empty store.
class LevelProgressTest : public ::testing::Test {
protected:
    void Fresh() { store = std::make_unique<platform::Settings>(""); }

    std::unique_ptr<platform::Settings> store = std::make_unique<platform::Settings>("");
    platform::Settings& Settings() { return *store; }
};

// Builds the expected int: Bits({3, 13}) is 4 + 4096 = 4100. Levels have to be from 1 to 31 to
// fit.
constexpr int Bits(std::initializer_list<int> levels) {
    int bits = 0;
    for (int level : levels) bits |= 1 << (level - 1);
    return bits;
}

TEST_F(LevelProgressTest, MigrationMarksTheLevelsBelowAnOldStoredLevelOnce) {
    struct Case {
        const char* what;
        std::optional<int> levelsKey;
        std::optional<int> solvedBefore;
        int solvedAfter;
    };
    // Levels below the stored number count as solved: 5 gives 1 to 4, and 14 gives 1 to 13.
    // INT_MAX fills the 31 bits that have a level, and the numbers 1 and below give 0.
    const Case cases[] = {
        {"a fresh install", std::nullopt, std::nullopt, 0},
        {"an old install on level 1", 1, std::nullopt, 0},
        {"an old install on level 5", 5, std::nullopt, Bits({1, 2, 3, 4})},
        {"an old install past the last level", 14, std::nullopt, Bits({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
        {"a number past every bit", INT_MAX, std::nullopt, static_cast<int>(0xFFFFFFFFu >> 1)},
        {"a number below 1", 0, std::nullopt, 0},
        {"the lowest number", INT_MIN, std::nullopt, 0},
        // Already migrated (or written by a win): left exactly as it is.
        {"a stored key", 9, Bits({2}), Bits({2})},
        {"a stored empty key", 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        if (c.levelsKey) Settings().SetInt("LEVELS_KEY", *c.levelsKey);
        if (c.solvedBefore) Settings().SetInt("SOLVED_LEVELS", *c.solvedBefore);
        LevelProgress::Migrate(Settings());
        // The fallback -1 separates a key written as 0 from one that was not written.
        EXPECT_EQ(Settings().GetInt("SOLVED_LEVELS", -1), c.solvedAfter);
        // Once: a later start with a grown level number changes nothing.
        Settings().SetInt("LEVELS_KEY", 12);
        LevelProgress::Migrate(Settings());
        EXPECT_EQ(Settings().GetInt("SOLVED_LEVELS", -1), c.solvedAfter);
        if (c.levelsKey) {
            EXPECT_TRUE(Settings().HasKey("LEVELS_KEY"));
        }
    }
}

TEST_F(LevelProgressTest, MarkingSolvedSetsOneLevelsBitAndIgnoresLevelsWithoutOne) {
    LevelProgress::MarkSolved(Settings(), 3);
    LevelProgress::MarkSolved(Settings(), 13);
    LevelProgress::MarkSolved(Settings(), 3);  // a replay
    EXPECT_EQ(Settings().GetInt("SOLVED_LEVELS"), Bits({3, 13}));
    // Levels below 1 or above 31 have no bit. Marking one must leave the int alone, and asking
    // about one answers false without shifting out of range.
    for (int level : {0, -1, 32, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(level);
        LevelProgress::MarkSolved(Settings(), level);
        EXPECT_FALSE(LevelProgress::IsSolved(Settings(), level));
    }
    EXPECT_EQ(Settings().GetInt("SOLVED_LEVELS"), Bits({3, 13}));
    LevelProgress::MarkSolved(Settings(), 31);  // the top bit: the stored int reads negative
    EXPECT_TRUE(LevelProgress::IsSolved(Settings(), 31));
    EXPECT_TRUE(LevelProgress::IsSolved(Settings(), 13));
    EXPECT_FALSE(LevelProgress::IsSolved(Settings(), 12));
    // The second argument limits the count: up to 13 it finds levels 3 and 13 and leaves out 31,
    // and up to 12 it finds level 3 alone.
    EXPECT_EQ(LevelProgress::SolvedCount(Settings(), 13), 2);
    EXPECT_EQ(LevelProgress::SolvedCount(Settings(), 12), 1);
}

TEST_F(LevelProgressTest, ABrokenStoredValueCountsAsNothingSolved) {
    Settings().SetString("SOLVED_LEVELS", "all of them");
    EXPECT_FALSE(LevelProgress::IsSolved(Settings(), 1));
    LevelProgress::MarkSolved(Settings(), 2);
    // The mark starts from zero and replaces the unreadable text with a proper int, here 2.
    EXPECT_EQ(Settings().GetInt("SOLVED_LEVELS"), Bits({2}));
}

TEST_F(LevelProgressTest, TheCurrentLevelIsTheStoredOneAndLevelOneBelowThat) {
    // A missing number and numbers below 1 read as 1. 14 comes back as it is, because CurrentLevel
    // is not told how many levels exist.
    const std::pair<std::optional<int>, int> cases[] = {{std::nullopt, 1}, {0, 1}, {-4, 1}, {1, 1}, {7, 7}, {14, 14}};
    for (const auto& [stored, current] : cases) {
        Fresh();
        if (stored) Settings().SetInt("LEVELS_KEY", *stored);
        EXPECT_EQ(LevelProgress::CurrentLevel(Settings()), current) << stored.value_or(-999);
    }
}

TEST_F(LevelProgressTest, TheFinishedPageIsOwedOncePastTheLastLevel) {
    struct Case {
        int stored;
        bool shownBefore;
        int levelCount;
        bool due;
    };
    // The page is due when the stored number is above the level count and it has not been shown:
    // 13 of 13 is not enough, 14 of 13 is. A count of 0 owes nothing, although 1 is above it.
    const Case cases[] = {{13, false, 13, false}, {14, false, 13, true}, {40, false, 13, true},
                          {14, true, 13, false},  {3, false, 2, true},   {1, false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.shownBefore ? " shown" : "") + " of " + std::to_string(c.levelCount));
        Fresh();
        Settings().SetInt("LEVELS_KEY", c.stored);
        if (c.shownBefore) LevelProgress::MarkStoriesFinishedShown(Settings());
        EXPECT_EQ(LevelProgress::IsStoriesFinishedDue(Settings(), c.levelCount), c.due);
    }
    Settings().SetInt("LEVELS_KEY", 14);
    LevelProgress::MarkStoriesFinishedShown(Settings());
    EXPECT_EQ(Settings().GetInt("STORIES_FINISHED_SHOWN"), 1);
    EXPECT_FALSE(LevelProgress::IsStoriesFinishedDue(Settings(), 13));
}

}  // namespace
