#pragma once

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace platform {

// Moves its object at a constant velocity (world units per second).
class SmokeMover final : public Component {
public:
    glm::vec2 velocity{0.0f, 0.0f};

    void OnUpdate() override;
    static void Fields(FieldList<SmokeMover>& f);
};

}  // namespace platform
