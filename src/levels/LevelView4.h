#pragma once

#include <array>

#include "core/LAYERS.h"
#include "levels/LevelScript.h"

namespace game {

// Level 4, "Effective Banana Peel": the police chase the thief down the street; a banana peel on the road ahead stops him.
class LevelView4 final : public LevelScript, public ControlFlags {
public:
    // The roles of the level's pieces: the object layers its placed characters and props carry.
    static constexpr int kThief = LAYERS::Role(10);
    static constexpr int kPolice = LAYERS::Role(11);
    static constexpr int kBananaPeel = LAYERS::Role(15);

    platform::AssetPath runnig2;
    platform::AssetPath thiefDone;

    LevelView4() { title = "Effective Banana Peel"; }

    static void Fields(platform::FieldList<LevelView4>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(kThief, kPolice); }
    StoryRule Frame2Rule() const override { return StoryRule::Single(2, kBananaPeel); }
    bool EndsOnMatch() const override { return true; }
    std::span<const RemovalRule> RemovalRules() const override { return kRemovals; }
    platform::Sequence Change1() override { return StandardChange1(0.5f, runnig2, runnig2); }
    platform::Sequence Change2() override { return ShowEnding(thiefDone); }

private:
    static constexpr std::array kRemovals{RemovalRule::MustBe(2, 2, kBananaPeel)};
};

}  // namespace game
