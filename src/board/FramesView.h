/*
 * Declares a frame whose trigger callbacks and delayed placing sequence work through shared
 * fields. A contact fills tempGO, the pointer position picks the side, and the sequence stores the
 * result as that side's occupant.
 */
#pragma once

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"

namespace game {

// A two-sided story frame: a character dropped on it stands on the side of the screen the
// pointer was released on, one character a side.
class FramesView final : public platform::Component {
public:
    platform::Ref<platform::GameObject> left;
    platform::Ref<platform::GameObject> right;
    // Empty while the left side is free; a set reference makes later drops there be discarded.
    platform::Ref<platform::GameObject> leftchar;
    platform::Ref<platform::GameObject> rightChar;
    platform::Ref<platform::GameObject> arrow1;
    platform::Ref<platform::GameObject> arrow2;
    platform::Ref<platform::SpriteRenderer> selfRenderer;
    platform::Ref<platform::GameObject> direction;
    glm::vec2 mousePos{0.0f};
    // The template matching the piece now in contact; contact end and the end of a placing both
    // clear it.
    platform::TemplateRef tempGO;
    platform::AssetPath tempSprite;
    bool envDone = false;

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerBegin(platform::GameObject& other) override;
    void OnTriggerStay(platform::GameObject& other) override;
    void OnTriggerEnd(platform::GameObject& other) override;

    static void Fields(platform::FieldList<FramesView>& f);

private:
    // Must copy tempGO before waiting, since contact end can clear it meanwhile.
    platform::Sequence WaitAndSpawnChar();
    void PlaceArrow(const platform::Ref<platform::GameObject>& arrow, const platform::Ref<platform::GameObject>& side,
                    float bob);
};

}  // namespace game
