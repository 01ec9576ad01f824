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

    void OnUpdate() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDestroy() override;

    // Where the piece is on screen, in reference-screen pixels (for automation scripts); empty
    // without a main camera.
    std::optional<glm::vec2> ScreenPosition() const;

    static void Fields(platform::FieldList<PickupView>& f);

private:
    platform::Sequence WaitAndDestroy(platform::Ref<platform::GameObject> copy);
    platform::Sequence StopPicked();
};

}  // namespace game
