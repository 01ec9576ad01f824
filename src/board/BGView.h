#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace game {

// Scales the background to cover the camera's view, whatever the screen's shape.
class BGView final : public platform::Component {
public:
    float cameraHeight = 0.0f;
    float cameraWidth = 0.0f;

    void OnStart() override;
    void OnUpdate() override;

    static void Fields(platform::FieldList<BGView>& f);
};

}  // namespace game
