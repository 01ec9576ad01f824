#pragma once

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace testsupport {

inline void ExpectSameRotation(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same turn.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f);
}

}  // namespace testsupport
