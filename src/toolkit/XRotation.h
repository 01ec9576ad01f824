#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace game {

// Turns its object about its own x axis at a constant speed (a flipping card, a tumbling prop).
class XRotation final : public platform::Component {
public:
    float rotationSpeed = 20.0f;  // degrees per second

    void OnUpdate() override;

    static void Fields(platform::FieldList<XRotation>& f);
};

}  // namespace game
