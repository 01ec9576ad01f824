#pragma once

#include <array>

#include "core/LAYERS.h"
#include "levels/LevelScript.h"

namespace game {

// Level 8, "Save a Life": the swimmer is drowning; the lifebuoy thrown beside him pulls him out.
class LevelView8 final : public LevelScript, public ControlFlags {
public:
    // The roles of the level's pieces: the object layers its placed characters and props carry.
    static constexpr int kSwimmer = LAYERS::Role(8);
    static constexpr int kLifebuoy = LAYERS::Role(15);

    platform::AssetPath scared;
    platform::AssetPath finish;

    LevelView8() { title = "Save a Life"; }

    static void Fields(platform::FieldList<LevelView8>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Single(1, kSwimmer); }
    StoryRule Frame2Rule() const override { return StoryRule::Single(2, kLifebuoy); }
    LogLines Logs() const override { return {.frame1Matched = true, .frame2 = true}; }
    std::span<const RemovalRule> RemovalRules() const override { return kRemovals; }
    platform::Sequence Change1() override { return StandardChange1(0.1f, scared, scared); }
    platform::Sequence Change2() override { return StandardChange2(finish); }

private:
    static constexpr std::array kRemovals{RemovalRule::MustBe(2, 2, kLifebuoy)};
};

}  // namespace game
