#pragma once

#include <array>

#include "levels/LevelScript.h"

namespace game {

// Level 9, "Saving a Girl": a goon bothers the girl; the hero and his police dog send him running.
class LevelView9 final : public LevelScript, public ControlFlags {
public:
    platform::AssetPath eveTeasing;
    platform::AssetPath finish;

    LevelView9() { title = "Saving a Girl"; }

    static void Fields(platform::FieldList<LevelView9>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(9, 13); }
    StoryRule Frame2Rule() const override { return StoryRule::Pair(8, 11); }
    LogLines Logs() const override { return {.frame1Matched = true, .frame2 = true}; }
    std::span<const RemovalRule> RemovalRules() const override { return kRemovals; }
    platform::Sequence Change1() override { return StandardChange1(0.1f, eveTeasing, eveTeasing); }
    platform::Sequence Change2() override { return StandardChange2(finish); }

private:
    static constexpr std::array kRemovals{RemovalRule::MustBe(2, 1, 11), RemovalRule::MustNotBe(2, 2, 11)};
};

}  // namespace game
