#pragma once

#include "levels/LevelScript.h"

namespace game {

// Level 1, "First meet": the boy and the girl at the park gate, then on the park bench.
class LevelView1 final : public LevelScript {
public:
    platform::AssetPath parkGateMatched;
    platform::AssetPath finish;

    LevelView1() { title = "First meet"; }

    static void Fields(platform::FieldList<LevelView1>& f) {
        SharedFields(f);
        f.Add("parkGateMatched", &LevelView1::parkGateMatched).Add("finish", &LevelView1::finish);
    }

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(8, 9); }
    StoryRule Frame2Rule() const override { return StoryRule::Pair(8, 9); }
    platform::Sequence Change1() override { return StandardChange1(0.5f, parkGateMatched, std::nullopt); }
    platform::AssetPath FinishPicture() const override { return finish; }
    void LogCheck1Start() override;
    void LogCheck1(bool matched) override;
    void LogCheck2(bool matched) override;
};

}  // namespace game
