/*
 * Builds a local matrix from position, rotation and scale, and converts between quaternions, Euler
 * degrees and look directions. The functions share no state, but FromEuler and ToEuler must keep
 * the same axis order, because ToEuler reads its angles out of the matrix which that order
 * produces.
 */
#include "platform/scene/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

glm::mat4 Transform::LocalMatrix() const {
    // A point is scaled first, then rotated, then moved, so localPosition itself is neither turned
    // nor scaled.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // Inverse of FromEuler (rotation matrix R = Ry * Rx * Rz), angles wrapped to 0..360.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; R row 1, col 2 (m[2][1]) = -sin(x)
    const float sx = -m[2][1];
    float x, y, z;
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: z folds into y.
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // Only the combined turn can be read here: (90, 30, 10) comes back as about (90, 20, 0),
        // the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.0f);
        if (deg[i] < 0.0f) deg[i] += 360.0f;
        // A tiny negative angle lands at about 360 after the wrap, so it is snapped to 0.
        if (deg[i] >= 359.9999f) deg[i] = 0.0f;
    }
    return deg;
}

glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    constexpr float kTiny = 1e-6f;
    if (glm::length(forward) < kTiny) return {1.0f, 0.0f, 0.0f, 0.0f};
    const glm::vec3 z = glm::normalize(forward);
    glm::vec3 x = glm::cross(up, z);
    if (glm::length(x) < kTiny) {
        const glm::vec3 standIn = std::abs(z.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
        x = glm::cross(standIn, z);
    }
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace platform
