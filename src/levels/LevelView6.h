#pragma once

#include <array>

#include "core/LAYERS.h"
#include "levels/LevelScript.h"

namespace game {

// Level 6, "Zombie spidy": the kid reads a zombie-spider comic in bed; a real spider drops from the
// ceiling, and the kid ends up hiding under the blanket.
class LevelView6 final : public LevelScript {
public:
    // The roles of the level's pieces: the object layers its placed characters and props carry.
    static constexpr int kKid = LAYERS::Role(8);
    static constexpr int kSpider = LAYERS::Role(15);

    platform::AssetPath reading;
    platform::AssetPath scared;
    platform::AssetPath finish;

    LevelView6() { title = "Zombie spidy"; }

    static void Fields(platform::FieldList<LevelView6>& f);

protected:
    StoryRule Frame1Rule() const override { return StoryRule::Single(1, kKid); }
    StoryRule Frame2Rule() const override { return StoryRule::Single(2, kSpider); }
    std::span<const RemovalRule> RemovalRules() const override { return kRemovals; }
    platform::Sequence Change1() override { return StandardChange1(0.1f, reading, reading); }
    // The scare, then the kid under the blanket, then the end of the level.
    platform::Sequence Change2() override;

private:
    static constexpr std::array kRemovals{RemovalRule::MustBe(2, 2, kSpider)};
};

}  // namespace game
