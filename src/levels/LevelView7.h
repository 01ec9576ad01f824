#pragma once

#include <array>

#include "core/LAYERS.h"
#include "levels/LevelScript.h"

namespace game {

// Level 7, "Scare The Virus": the man sneezes out a grinning virus; soap at the sink chases it away.
class LevelView7 final : public LevelScript, public ControlFlags {
public:
    // The roles of the level's pieces: the object layers its placed characters and props carry.
    static constexpr int kMan = LAYERS::Role(8);
    static constexpr int kVirus = LAYERS::Role(12);
    static constexpr int kSoap = LAYERS::Role(15);

    platform::AssetPath scared;
    platform::AssetPath finish;

    LevelView7() { title = "Scare The Virus"; }

    static void Fields(platform::FieldList<LevelView7>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(kMan, kVirus); }
    StoryRule Frame2Rule() const override { return StoryRule::Single(2, kSoap); }
    LogLines Logs() const override { return {.frame1Matched = true, .frame2 = true}; }
    std::span<const RemovalRule> RemovalRules() const override { return kRemovals; }
    platform::Sequence Change1() override { return StandardChange1(0.1f, scared, scared); }
    platform::Sequence Change2() override { return StandardChange2(finish); }

private:
    static constexpr std::array kRemovals{RemovalRule::MustBe(2, 2, kSoap)};
};

}  // namespace game
