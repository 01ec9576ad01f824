#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace game {

// Turns its object about the z axis at a constant speed (a loading ring, a slow sun): about its
// own z axis when `isSelf`, about the world's otherwise.
class ZRotation final : public platform::Component {
public:
    float rotationSpeed = 20.0f;  // degrees per second
    bool isSelf = false;

    void OnUpdate() override;

    static void Fields(platform::FieldList<ZRotation>& f);
};

}  // namespace game
