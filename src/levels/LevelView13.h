#pragma once

#include "levels/LevelScript.h"

namespace game {

// Level 13, "Make it Work": the TV is broken and the boy is sad; the wrench behind the TV fixes it.
class LevelView13 final : public LevelScript, public ControlFlags {
public:
    platform::AssetPath sad;
    platform::AssetPath finish;

    LevelView13() { title = "Make it Work"; }

    static void Fields(platform::FieldList<LevelView13>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(8, 17); }
    StoryRule Frame2Rule() const override { return StoryRule::Single(1, 15); }
    LogLines Logs() const override { return {.frame1Matched = true, .frame2 = true}; }
    platform::Sequence Change1() override { return StandardChange1(0.1f, sad, sad); }
    platform::Sequence Change2() override { return StandardChange2(finish); }
};

}  // namespace game
