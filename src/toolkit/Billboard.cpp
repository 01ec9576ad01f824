#include "toolkit/Billboard.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

void Billboard::OnUpdate() {
    const platform::Camera* camera = GetEngine().MainCamera();
    if (camera == nullptr) return;
    platform::GameObject& object = Object();
    const glm::vec3 toCamera = camera->Object().Position() - object.Position();
    if (glm::length(toCamera) < 1e-6f) return;  // at the camera itself there is no way to face it
    object.SetRotation(platform::Transform::LookRotation(toCamera, {0.0f, -1.0f, 0.0f}));
}

}  // namespace game
