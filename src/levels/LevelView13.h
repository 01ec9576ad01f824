#pragma once

#include "core/LAYERS.h"
#include "levels/LevelScript.h"

namespace game {

// Level 13, "Make it Work": the TV is broken and the boy is sad; the wrench behind the TV fixes it.
class LevelView13 final : public LevelScript, public ControlFlags {
public:
    // The roles of the level's pieces: the object layers its placed characters and props carry.
    static constexpr int kBoy = LAYERS::Role(8);
    static constexpr int kWrench = LAYERS::Role(15);
    static constexpr int kBrokenTV = LAYERS::Role(17);

    platform::AssetPath sad;
    platform::AssetPath finish;

    LevelView13() { title = "Make it Work"; }

    static void Fields(platform::FieldList<LevelView13>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(kBoy, kBrokenTV); }
    StoryRule Frame2Rule() const override { return StoryRule::Single(1, kWrench); }
    LogLines Logs() const override { return {.frame1Matched = true, .frame2 = true}; }
    platform::Sequence Change1() override { return StandardChange1(0.1f, sad, sad); }
    platform::Sequence Change2() override { return StandardChange2(finish); }
};

}  // namespace game
