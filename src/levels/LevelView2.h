#pragma once

#include "core/LAYERS.h"
#include "levels/LevelScript.h"

namespace game {

// Level 2, "Cheating Husband": a table for two. With the girlfriend it is a date, and the wife
// storming in through the door wins the level; with the wife it is a calm dinner and the story is
// over (`legal`: every later frame-2 test is a cross, only a replay helps).
class LevelView2 final : public LevelScript {
public:
    // The roles of the level's pieces: the object layers its placed characters and props carry.
    static constexpr int kHusband = LAYERS::Role(8);
    static constexpr int kGirlfriend = LAYERS::Role(9);
    static constexpr int kWife = LAYERS::Role(16);

    platform::AssetPath with_wife;
    platform::AssetPath with_girlfriend;
    platform::AssetPath finish_wife;
    platform::AssetPath finish_gf;
    bool legal = false;

    LevelView2() { title = "Cheating Husband"; }

    void Check1() override;
    void Check2() override;
    // The story never ends with the wife: her dinner is where it stops.
    std::vector<std::string> UnreadPictureFields() const override { return {"finish_wife"}; }

    static void Fields(platform::FieldList<LevelView2>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(kHusband, kGirlfriend); }
    StoryRule Frame2Rule() const override { return StoryRule::Single(1, kWife); }
    // Both frames show the dinner frame 1 was answered with.
    platform::Sequence Change1() override { return StandardChange1(0.5f, chosen_, chosen_); }
    platform::Sequence Change2() override { return ShowEnding(finish_gf); }

private:
    platform::AssetPath chosen_;
};

}  // namespace game
