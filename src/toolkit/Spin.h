#pragma once

#include <glm/glm.hpp>

#include "platform/scene/GameObject.h"

namespace game {

// One frame of a constant-speed turn, shared by the spinners: `degreesPerSecond` times the frame
// delta about `axis`, one of the object's own axes when `ownAxis`, the world's otherwise.
void SpinForFrame(platform::GameObject& object, const glm::vec3& axis, float degreesPerSecond, bool ownAxis);

}  // namespace game
