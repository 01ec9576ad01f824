#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace game {

// A character placed in a story frame: mirrored right of x = 0, removed by a tap, and reacting
// once to the level's expression request for the frame it stands in.
class PlayerView final : public platform::Component {
public:
    enum class States { angry = 0, confused = 1, happy = 2, idle = 3, sad = 4 };

    platform::Ref<platform::SpriteRenderer> playerSprite;
    platform::AssetPath angry;
    platform::AssetPath confused;
    platform::AssetPath happy;
    platform::AssetPath idle;
    platform::AssetPath sad;
    platform::Ref<platform::SpriteRenderer> emoji;
    States expression = States::idle;
    platform::AssetPath heartShape;
    platform::AssetPath heartBrokenShape;
    platform::AssetPath questionShape;
    platform::AssetPath thunderShape;
    platform::Ref<platform::GameObject> tempgo;
    bool control = false;
    int tap = 0;

    void OnStart() override;
    void OnPointerDown() override;
    void OnTriggerBegin(platform::GameObject& other) override;
    void OnTriggerStay(platform::GameObject& other) override;
    void OnTriggerEnd(platform::GameObject& other) override;

    platform::Sequence ChangeExpression();
    void ChangeEmoji(const platform::AssetPath& s);

    static void Fields(platform::FieldList<PlayerView>& f);

private:
    platform::TweenHandle emojiPop_;
};

}  // namespace game
