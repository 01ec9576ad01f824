#pragma once

#include <array>

#include "levels/LevelScript.h"

namespace game {

// Level 10, "Dodge The Rain Water": a car splashes a puddle at the man; the umbrella keeps him dry.
class LevelView10 final : public LevelScript, public ControlFlags {
public:
    platform::AssetPath splashingWater;
    platform::AssetPath finish;

    LevelView10() { title = "Dodge The Rain Water"; }

    static void Fields(platform::FieldList<LevelView10>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(8, 14); }
    StoryRule Frame2Rule() const override { return StoryRule::Single(1, 15); }
    LogLines Logs() const override { return {.frame1Matched = true, .frame2 = true}; }
    std::span<const RemovalRule> RemovalRules() const override { return kRemovals; }
    platform::Sequence Change1() override { return StandardChange1(0.1f, splashingWater, splashingWater); }
    platform::Sequence Change2() override { return StandardChange2(finish); }

private:
    static constexpr std::array kRemovals{RemovalRule::MustBe(2, 1, 15)};
};

}  // namespace game
