#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace game {

// Turns its object about its own y axis at a constant speed (a turning badge, a revolving sign).
class YRotation final : public platform::Component {
public:
    float rotationSpeed = 20.0f;  // degrees per second

    void OnUpdate() override;

    static void Fields(platform::FieldList<YRotation>& f);
};

}  // namespace game
