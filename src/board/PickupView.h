#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"

namespace game {

// A piece in the tray (object layer 7 for a character, 3 for a prop, named exactly like its
// template). Pressing it drags a copy; releasing the copy hands the drop to whichever drop point
// it touches, through the shared flags.
class PickupView final : public platform::Component {
public:
    bool isPicked = false;
    glm::vec2 mousePos{0.0f};
    platform::Ref<platform::GameObject> clone;
    // The radius of the dragged copy's circle collider: the piece lands where the pointer lets
    // go, not wherever its picture reaches. The tray piece keeps its own, larger radius to be
    // pressed easily.
    float dropRadius = 0.1f;

    void OnUpdate() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    // A drag cut short (an advertisement took the screen): the copy goes and nothing is dropped.
    void OnPointerCancel() override;
    void OnDestroy() override;

    // Where the piece is on screen, in reference-screen pixels (for automation scripts); empty
    // without a main camera.
    std::optional<glm::vec2> ScreenPosition() const;

    static void Fields(platform::FieldList<PickupView>& f);

private:
    platform::Sequence WaitAndDestroy(platform::Ref<platform::GameObject> copy);
    platform::Sequence StopPicked();

    // The claim timeout of the last release: a quick second drop of the same piece restarts it,
    // so the first one's timeout cannot cancel the second drop before a point claims it.
    platform::SequenceHandle claimTimeout_;
};

}  // namespace game
