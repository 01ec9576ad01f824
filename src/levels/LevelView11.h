#pragma once

#include <array>

#include "core/LAYERS.h"
#include "levels/LevelScript.h"

namespace game {

// Level 11, "Hide The LoveBirds": the boy and the girl kiss in the park; a newspaper hides them from her dad.
class LevelView11 final : public LevelScript, public ControlFlags {
public:
    // The roles of the level's pieces: the object layers its placed characters and props carry.
    static constexpr int kBoy = LAYERS::Role(8);
    static constexpr int kGirl = LAYERS::Role(9);
    static constexpr int kNewspaper = LAYERS::Role(15);

    platform::AssetPath kissing;
    platform::AssetPath finish;

    LevelView11() { title = "Hide The LoveBirds"; }

    static void Fields(platform::FieldList<LevelView11>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(kBoy, kGirl); }
    StoryRule Frame2Rule() const override { return StoryRule::Single(1, kNewspaper); }
    LogLines Logs() const override { return {.frame1Matched = true, .frame2 = true}; }
    std::span<const RemovalRule> RemovalRules() const override { return kRemovals; }
    platform::Sequence Change1() override { return StandardChange1(0.1f, kissing, kissing); }
    platform::Sequence Change2() override { return StandardChange2(finish); }

private:
    static constexpr std::array kRemovals{RemovalRule::MustNotBe(2, 1, kGirl)};
};

}  // namespace game
