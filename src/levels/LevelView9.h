#pragma once

#include <array>

#include "core/LAYERS.h"
#include "levels/LevelScript.h"

namespace game {

// Level 9, "Saving a Girl": a goon bothers the girl; the hero and his police dog send him running.
class LevelView9 final : public LevelScript, public ControlFlags {
public:
    // The roles of the level's pieces: the object layers its placed characters and props carry.
    static constexpr int kHero = LAYERS::Role(8);
    static constexpr int kGirl = LAYERS::Role(9);
    static constexpr int kPoliceDog = LAYERS::Role(11);
    static constexpr int kGoon = LAYERS::Role(13);

    platform::AssetPath eveTeasing;
    platform::AssetPath finish;

    LevelView9() { title = "Saving a Girl"; }

    static void Fields(platform::FieldList<LevelView9>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(kGirl, kGoon); }
    StoryRule Frame2Rule() const override { return StoryRule::Pair(kHero, kPoliceDog); }
    LogLines Logs() const override { return {.frame1Matched = true, .frame2 = true}; }
    std::span<const RemovalRule> RemovalRules() const override { return kRemovals; }
    platform::Sequence Change1() override { return StandardChange1(0.1f, eveTeasing, eveTeasing); }
    platform::Sequence Change2() override { return StandardChange2(finish); }

private:
    static constexpr std::array kRemovals{RemovalRule::MustBe(2, 1, kPoliceDog), RemovalRule::MustNotBe(2, 2, kPoliceDog)};
};

}  // namespace game
