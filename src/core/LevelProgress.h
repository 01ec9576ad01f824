#pragma once

#include "core/CoreKeys.h"

namespace platform {
class Settings;
}

namespace game {

// The player's progress through the levels as stored: which levels were won (SOLVED_LEVELS, one bit
// a level) and which one Play starts next (LEVELS_KEY). Nothing here locks a level.
class LevelProgress {
public:
    LevelProgress() = delete;

    // Levels past this number have no bit of their own; they are never counted as solved.
    static constexpr int kMaxTrackedLevel = 31;

    // Makes SOLVED_LEVELS on an install that has none: the levels below a stored LEVELS_KEY were won
    // there. Once the key exists this does nothing, so it runs once.
    static void Migrate(platform::Settings& settings);

    static bool IsSolved(const platform::Settings& settings, int level);
    static void MarkSolved(platform::Settings& settings, int level);
    // How many of levels 1 to `levelCount` are solved.
    static int SolvedCount(const platform::Settings& settings, int levelCount);

    // The level Play starts: the stored LEVELS_KEY, 1 when it is missing or below 1. A number past
    // the last level plays a random one, so no level card is current then.
    static int CurrentLevel(const platform::Settings& settings);

    // Whether the "All stories finished!" page is owed: the stored level is past the last one and the
    // page has not been shown yet.
    static bool IsStoriesFinishedDue(const platform::Settings& settings, int levelCount);
    static void MarkStoriesFinishedShown(platform::Settings& settings);
};

}  // namespace game
