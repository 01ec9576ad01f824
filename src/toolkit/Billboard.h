#pragma once

#include "platform/scene/Component.h"

namespace game {

// Keeps its object facing the main camera: each frame its forward axis points at the camera,
// with the world's down direction as the up hint, so the object's up axis leans downwards.
// Without a main camera it keeps its rotation.
class Billboard final : public platform::Component {
public:
    void OnUpdate() override;
};

}  // namespace game
