#pragma once

#include "platform/scene/Component.h"

namespace game {

// Hides its own object; bound to the end of a pop-up animation in the scene.
class PointPopUpView final : public platform::Component {
public:
    void Disable();
    void OnMessage(const std::string& name, const std::any& argument) override;
};

}  // namespace game
