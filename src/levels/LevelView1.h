#pragma once

#include "levels/LevelScript.h"

namespace game {

// Level 1, "First meet": the boy and the girl at the park gate, then on the park bench.
class LevelView1 final : public LevelScript {
public:
    platform::AssetPath parkGateMatched;
    platform::AssetPath finish;

    LevelView1() { title = "First meet"; }

    static void Fields(platform::FieldList<LevelView1>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(8, 9); }
    StoryRule Frame2Rule() const override { return StoryRule::Pair(8, 9); }
    LogLines Logs() const override { return {.checking = true, .frame1Matched = true, .frame1Wrong = true, .frame2 = true}; }
    platform::Sequence Change1() override { return StandardChange1(0.5f, parkGateMatched, std::nullopt); }
    platform::Sequence Change2() override { return StandardChange2(finish); }
};

}  // namespace game
