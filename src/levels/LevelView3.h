#pragma once

#include <array>

#include "board/PlayerController.h"
#include "core/LAYERS.h"
#include "levels/StoryScript.h"
#include "platform/scene/GameObject.h"

namespace game {

// Level 3, "Catch The Thief": the thief picks the front door's lock at night; in the dark living
// room the light must be switched on before the police can make the arrest. The story frames are
// the frames' scene objects; the characters standing in them are asked for faces as the story goes.
class LevelView3 final : public StoryScript {
public:
    // The roles of the level's pieces: the object layers its placed characters and props carry.
    static constexpr int kThief = LAYERS::Role(10);
    static constexpr int kPolice = LAYERS::Role(11);
    static constexpr int kLightSwitch = LAYERS::Role(15);

    platform::Ref<platform::GameObject> frame1;
    platform::Ref<platform::GameObject> frame2;
    platform::AssetPath theifWithLock;
    platform::AssetPath lightUp;
    platform::AssetPath lightUpWithPolice;
    bool lighton = false;

    LevelView3() { title = "Catch The Thief"; }

    void Check1() override;
    void Check2() override;

    FrameView3Character* StoryFrame(int which) const override;
    platform::SpriteRenderer* FramePicture(int which) const override;

    platform::Sequence changeframe1();
    platform::Sequence changeframe2();

    static void Fields(platform::FieldList<LevelView3>& f);

protected:
    std::span<const RemovalRule> RemovalRules() const override { return kRemovals; }

private:
    // The characters standing in story frame `which` show `expression`.
    void RequestExpression(int which, PlayerController::EX expression) const;
    const platform::Ref<platform::GameObject>& FrameObject(int which) const { return which == 1 ? frame1 : frame2; }

    static constexpr std::array kRemovals{RemovalRule::MustBe(2, 3, kLightSwitch), RemovalRule::MustNotBe(2, 2, kLightSwitch),
                                          RemovalRule::MustNotBe(1, 1, kLightSwitch)};
};

}  // namespace game
