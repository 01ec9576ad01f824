#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace game {

// Turns its object about its own z axis at a constant speed (a spinning coin, a wheel).
class SimpleRotation final : public platform::Component {
public:
    float rotationSpeed = 20.0f;  // degrees per second

    void OnUpdate() override;

    static void Fields(platform::FieldList<SimpleRotation>& f);
};

}  // namespace game
