#pragma once

#include <array>

#include "levels/LevelScript.h"

namespace game {

// Level 11, "Hide The LoveBirds": the boy and the girl kiss in the park; a newspaper hides them from her dad.
class LevelView11 final : public LevelScript, public ControlFlags {
public:
    platform::AssetPath kissing;
    platform::AssetPath finish;

    LevelView11() { title = "Hide The LoveBirds"; }

    static void Fields(platform::FieldList<LevelView11>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(8, 9); }
    StoryRule Frame2Rule() const override { return StoryRule::Single(1, 15); }
    LogLines Logs() const override { return {.frame1Matched = true, .frame2 = true}; }
    std::span<const RemovalRule> RemovalRules() const override { return kRemovals; }
    platform::Sequence Change1() override { return StandardChange1(0.1f, kissing, kissing); }
    platform::Sequence Change2() override { return StandardChange2(finish); }

private:
    static constexpr std::array kRemovals{RemovalRule::MustNotBe(2, 1, 9)};
};

}  // namespace game
