#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

class FrameView3Character;

// A drop point inside a story frame, named "1", "2" or "3". It claims a released piece that
// touches it and asks its frame to place the matching template; while a piece is dragged it
// shows a bobbing arrow if it is still empty.
class PointView final : public platform::Component {
public:
    platform::Ref<platform::GameObject> arrow;
    float yValue = 0.0f;
    platform::Ref<FrameView3Character> frameTest3Char;
    int i = 0;
    bool showArrow = false;

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerStay(platform::GameObject& other) override;
    void OnTriggerEnd(platform::GameObject& other) override;

    static void Fields(platform::FieldList<PointView>& f);
};

}  // namespace game
