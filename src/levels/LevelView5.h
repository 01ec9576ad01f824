#pragma once

#include "core/LAYERS.h"
#include "levels/LevelScript.h"

namespace game {

// Level 5, "Prison Escape": the prisoner digs a tunnel with the shovel, then climbs the prison wall on the rope.
class LevelView5 final : public LevelScript, public ControlFlags {
public:
    // The roles of the level's pieces: the object layers its placed characters and props carry.
    static constexpr int kPrisoner = LAYERS::Role(8);
    static constexpr int kShovel = LAYERS::Role(15);
    static constexpr int kRope = LAYERS::Role(17);

    platform::AssetPath withShovel;
    platform::AssetPath finish;

    LevelView5() { title = "Prison Escape"; }

    static void Fields(platform::FieldList<LevelView5>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(kPrisoner, kShovel); }
    StoryRule Frame2Rule() const override { return StoryRule::Single(2, kRope); }
    LogLines Logs() const override { return {.frame1Matched = true, .frame2 = true}; }
    platform::Sequence Change1() override { return StandardChange1(0.5f, withShovel, withShovel); }
    platform::Sequence Change2() override { return StandardChange2(finish); }
};

}  // namespace game
