#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

// Local placement of a scene object relative to its parent.
struct Transform {
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::mat4 LocalMatrix() const;

    // Euler angles in degrees, applied as z about the z axis, then x about x, then y about y.
    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);
    // The rotation whose forward (+z) axis points along `forward` and whose up (+y) axis leans as
    // far towards `up` as it can. Forward along `up` leaves the up hint no say, and the world's
    // z axis (or x, for a forward along z) stands in for it; a zero forward gives no turn.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up);
};

}  // namespace platform
