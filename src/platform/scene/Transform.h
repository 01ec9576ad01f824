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
};

}  // namespace platform
