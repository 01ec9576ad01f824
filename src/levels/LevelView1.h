#pragma once

#include "core/LAYERS.h"
#include "levels/LevelScript.h"

namespace game {

// Level 1, "First meet": the boy and the girl at the park gate, then on the park bench.
class LevelView1 final : public LevelScript {
public:
    // The roles of the level's pieces: the object layers its placed characters and props carry.
    static constexpr int kBoy = LAYERS::Role(8);
    static constexpr int kGirl = LAYERS::Role(9);

    platform::AssetPath parkGateMatched;
    platform::AssetPath finish;

    LevelView1() { title = "First meet"; }

    static void Fields(platform::FieldList<LevelView1>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(kBoy, kGirl); }
    StoryRule Frame2Rule() const override { return StoryRule::Pair(kBoy, kGirl); }
    LogLines Logs() const override { return {.checking = true, .frame1Matched = true, .frame1Wrong = true, .frame2 = true}; }
    platform::Sequence Change1() override { return StandardChange1(0.5f, parkGateMatched, std::nullopt); }
    platform::Sequence Change2() override { return StandardChange2(finish); }
};

}  // namespace game
