/*
 * Turns the stored settings into answers about level progress and holds no state of its own, so
 * each call sees what is stored at that moment. Wins are packed into one integer, a bit per level,
 * and the next level to play is a separate number. Migrate derives the first from the second, and
 * the other methods read or update them.
 */
#include "core/LevelProgress.h"

#include <algorithm>

#include "platform/storage/Settings.h"

namespace game {

namespace {
// Level 1 is bit 0 and level 31 is bit 30, so the sign bit stays clear. Check Tracked first: level
// 0 would give an undefined shift.
unsigned Bit(int level) { return 1u << static_cast<unsigned>(level - 1); }

bool Tracked(int level) { return level >= 1 && level <= LevelProgress::kMaxTrackedLevel; }

unsigned SolvedBits(const platform::Settings& settings) {
    return static_cast<unsigned>(settings.GetInt(CoreKeys::SOLVED_LEVELS));
}
}  // namespace

void LevelProgress::Migrate(platform::Settings& settings) {
    if (settings.HasKey(CoreKeys::SOLVED_LEVELS)) return;
    unsigned bits = 0;
    if (settings.HasKey(CoreKeys::LEVELS_KEY)) {
        // Past the last level every level was won; the bits beyond it are never read.
        const int stored = std::min(settings.GetInt(CoreKeys::LEVELS_KEY), kMaxTrackedLevel + 1);
        // A stored 4 sets levels 1 to 3, which is 1 + 2 + 4 = 7.
        for (int level = 1; level < stored; ++level) bits |= Bit(level);
    }
    // Stored even when nothing is solved, so that a later start does not migrate again.
    settings.SetInt(CoreKeys::SOLVED_LEVELS, static_cast<int>(bits));
}

bool LevelProgress::IsSolved(const platform::Settings& settings, int level) {
    return Tracked(level) && (SolvedBits(settings) & Bit(level)) != 0;
}

void LevelProgress::MarkSolved(platform::Settings& settings, int level) {
    if (!Tracked(level)) return;
    settings.SetInt(CoreKeys::SOLVED_LEVELS, static_cast<int>(SolvedBits(settings) | Bit(level)));
}

int LevelProgress::SolvedCount(const platform::Settings& settings, int levelCount) {
    int count = 0;
    for (int level = 1; level <= levelCount; ++level) count += IsSolved(settings, level) ? 1 : 0;
    return count;
}

int LevelProgress::CurrentLevel(const platform::Settings& settings) {
    return std::max(settings.GetInt(CoreKeys::LEVELS_KEY), 1);
}

bool LevelProgress::IsStoriesFinishedDue(const platform::Settings& settings, int levelCount) {
    // With 10 levels, the page is owed from a stored 11 onward.
    return levelCount > 0 && settings.GetInt(CoreKeys::LEVELS_KEY) > levelCount &&
           settings.GetInt(CoreKeys::STORIES_FINISHED_SHOWN) != 1;
}

void LevelProgress::MarkStoriesFinishedShown(platform::Settings& settings) {
    settings.SetInt(CoreKeys::STORIES_FINISHED_SHOWN, 1);
}

}  // namespace game
