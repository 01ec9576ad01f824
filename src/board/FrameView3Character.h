#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace game {

// One story frame with up to three drop points. A drop places the template named like the
// dropped piece at the point and records it as that point's occupant; the level script reads the
// records and asks for a tick or a cross.
class FrameView3Character final : public platform::Component {
public:
    platform::Ref<platform::GameObject> point1;
    platform::Ref<platform::GameObject> point2;
    platform::Ref<platform::GameObject> point3;
    platform::Ref<platform::GameObject> point1go;
    platform::Ref<platform::GameObject> point2go;
    platform::Ref<platform::GameObject> point3go;
    platform::Ref<platform::GameObject> otherGO;
    platform::Ref<platform::SpriteRenderer> image;
    platform::AssetPath tick;
    platform::AssetPath cross;
    platform::Ref<platform::SpriteRenderer> selfRenderer;
    // The frame's picture is drawn over its pieces (a matched frame): they take no taps, its
    // points no drops and show no arrows.
    bool covered = false;

    void OnStart() override;

    void ChangeCharacter(int point, platform::GameObject& headGO, platform::GameObject& position);
    void ObjectChange(int point, platform::GameObject& objGO, platform::GameObject& position);
    void ShowTopImage(bool isGameMatched);
    // The frame's picture now hides its pieces; see `covered`.
    void CoverPieces();

    // Where this frame's drop point named `point` ("1".."3") is on screen, in reference-screen
    // pixels (for automation scripts); empty when the frame has no such point or no camera.
    std::optional<glm::vec2> DropPointOnScreen(const std::string& point) const;
    // Where a player taps the piece placed on that point: the middle of the area that takes its
    // taps, which need not cover the point (a prop stands above it). Empty when the point is free.
    std::optional<glm::vec2> PlacedPieceOnScreen(const std::string& point) const;
    // The drop point named `point` ("1".."3") among this frame's objects; null when it has none.
    const platform::GameObject* DropPoint(const std::string& point) const;

    // The occupant record of point 1, 2 or 3; nullptr for any other number.
    platform::Ref<platform::GameObject>* Record(int point);
    const platform::Ref<platform::GameObject>* Record(int point) const;

    static void Fields(platform::FieldList<FrameView3Character>& f);

private:
    platform::Sequence SpawnChar(int i, platform::TemplateRef go, platform::Ref<platform::GameObject> pos);
    platform::Sequence SpawnObj(int i, platform::TemplateRef go, platform::Ref<platform::GameObject> pos);
    // The end of both placing sequences: the instance pops in at the point and becomes its occupant.
    void Place(int i, const platform::TemplateRef& go, const platform::Ref<platform::GameObject>& pos);

    platform::TweenHandle indicatorPop_;
};

}  // namespace game
