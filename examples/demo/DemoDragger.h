#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace examples {

// Lets the player drag its object around with the pointer (the object needs a collider).
class DemoDragger final : public platform::Component {
public:
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnUpdate() override;
    bool Dragging() const { return dragging_; }

private:
    bool dragging_ = false;
    glm::vec2 grab_{0.0f};  // pointer offset from the object's centre, in world units
};

}  // namespace examples
