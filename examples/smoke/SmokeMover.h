#pragma once

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace examples {

// Moves its object at a constant velocity (world units per second).
class SmokeMover final : public platform::Component {
public:
    glm::vec2 velocity{0.0f, 0.0f};

    void OnUpdate() override;
    static void Fields(platform::FieldList<SmokeMover>& f);
};

}  // namespace examples
