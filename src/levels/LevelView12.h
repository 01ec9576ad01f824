#pragma once

#include <array>

#include "core/LAYERS.h"
#include "levels/LevelScript.h"

namespace game {

// Level 12, "Prank The Bully": the bully grabs the kid; a bucket of water over the classroom door soaks him.
class LevelView12 final : public LevelScript, public ControlFlags {
public:
    // The roles of the level's pieces: the object layers its placed characters and props carry.
    static constexpr int kKid = LAYERS::Role(8);
    static constexpr int kBully = LAYERS::Role(13);
    static constexpr int kWaterBucket = LAYERS::Role(15);

    platform::AssetPath throttling;
    platform::AssetPath throttling2;
    platform::AssetPath finish;

    LevelView12() { title = "Prank The Bully"; }

    static void Fields(platform::FieldList<LevelView12>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Pair(kKid, kBully); }
    StoryRule Frame2Rule() const override { return StoryRule::Single(1, kWaterBucket); }
    LogLines Logs() const override { return {.frame1Matched = true, .frame2 = true}; }
    std::span<const RemovalRule> RemovalRules() const override { return kRemovals; }
    platform::Sequence Change1() override { return StandardChange1(0.1f, throttling, throttling2); }
    platform::Sequence Change2() override { return StandardChange2(finish); }

private:
    static constexpr std::array kRemovals{RemovalRule::MustBe(1, 1, kKid), RemovalRule::MustBe(1, 2, kBully), RemovalRule::MustBe(2, 1, kWaterBucket)};
};

}  // namespace game
