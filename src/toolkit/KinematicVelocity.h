#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace game {

// Tells others which way its object moved in the last frame: `velocity` is the unit direction
// of that movement (not a speed), or zero when the object stood still.
class KinematicVelocity final : public platform::Component {
public:
    glm::vec3 velocity{0.0f};

    void OnStart() override;
    void OnUpdate() override;

private:
    glm::vec3 newpos{0.0f};
    glm::vec3 oldpos{0.0f};
};

}  // namespace game
