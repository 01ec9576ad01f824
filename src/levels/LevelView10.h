#pragma once

#include <array>

#include "core/LAYERS.h"
#include "levels/LevelScript.h"

namespace game {

// Level 10, "Dodge The Rain Water": a car splashes a puddle at the man; the umbrella keeps him dry.
class LevelView10 final : public LevelScript, public ControlFlags {
public:
    // The roles of the level's pieces: the object layers its placed characters and props carry.
    static constexpr int kMan = LAYERS::Role(8);
    static constexpr int kCar = LAYERS::Role(14);
    static constexpr int kUmbrella = LAYERS::Role(15);

    platform::AssetPath splashingWater;
    platform::AssetPath finish;

    LevelView10() { title = "Dodge The Rain Water"; }

    static void Fields(platform::FieldList<LevelView10>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(kMan, kCar); }
    StoryRule Frame2Rule() const override { return StoryRule::Single(1, kUmbrella); }
    LogLines Logs() const override { return {.frame1Matched = true, .frame2 = true}; }
    std::span<const RemovalRule> RemovalRules() const override { return kRemovals; }
    platform::Sequence Change1() override { return StandardChange1(0.1f, splashingWater, splashingWater); }
    platform::Sequence Change2() override { return StandardChange2(finish); }

private:
    static constexpr std::array kRemovals{RemovalRule::MustBe(2, 1, kUmbrella)};
};

}  // namespace game
