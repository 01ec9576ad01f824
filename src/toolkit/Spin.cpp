/*
 * Turns an object by one frame's share of a constant speed, normalising the result so rounding
 * errors don't build up.
 */
#include "toolkit/Spin.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/Engine.h"

namespace game {

void SpinForFrame(platform::GameObject& object, const glm::vec3& axis, float degreesPerSecond, bool ownAxis) {
    // At 20 degrees per second, a 0.05 second frame gives 1 degree.
    const float angle = degreesPerSecond * object.GetEngine().GetTime().DeltaTime();
    // The axis must have unit length.
    const glm::quat turn = glm::angleAxis(glm::radians(angle), axis);
    // A turn multiplied on the right acts in the object's own frame, on the left in the world's.
    if (ownAxis)
        object.SetLocalRotation(glm::normalize(object.LocalRotation() * turn));
    else
        object.SetRotation(glm::normalize(turn * object.Rotation()));
}

}  // namespace game
