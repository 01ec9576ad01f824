#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace game {

// Asks the engine for its frame rate once, when the object is created.
class FPSHandler final : public platform::Component {
public:
    int fps = 60;
    // Not used by the game.
    static inline float currentFps = 0.0f;

    void OnCreate() override;

    static void Fields(platform::FieldList<FPSHandler>& f);
};

}  // namespace game
