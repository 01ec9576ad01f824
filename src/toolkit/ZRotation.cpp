#include "toolkit/ZRotation.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/scene/GameObject.h"

namespace game {

void ZRotation::OnUpdate() {
    const float angle = rotationSpeed * GetEngine().GetTime().DeltaTime();
    const glm::quat turn = glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f));
    platform::GameObject& object = Object();
    const glm::quat rotation = object.LocalRotation();
    if (isSelf) {
        object.SetLocalRotation(glm::normalize(rotation * turn));
        return;
    }
    // The world's z axis seen from the object's parent: the turn is applied in the parent's frame.
    glm::quat parentWorld{1.0f, 0.0f, 0.0f, 0.0f};
    for (const platform::GameObject* p = object.Parent(); p != nullptr; p = p->Parent())
        parentWorld = p->LocalRotation() * parentWorld;
    const glm::quat turnInParent = glm::inverse(parentWorld) * turn * parentWorld;
    object.SetLocalRotation(glm::normalize(turnInParent * rotation));
}

void ZRotation::Fields(platform::FieldList<ZRotation>& f) {
    f.Add("rotationSpeed", &ZRotation::rotationSpeed).Add("isSelf", &ZRotation::isSelf);
}

}  // namespace game
