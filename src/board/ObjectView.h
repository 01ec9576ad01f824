#pragma once

#include "platform/scene/Component.h"

namespace game {

// A prop placed in a story frame; a tap takes it away and asks for the story to be tested again.
class ObjectView final : public platform::Component {
public:
    void OnPointerDown() override;
};

}  // namespace game
