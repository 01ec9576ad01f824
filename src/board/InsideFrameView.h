#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

// An area that snaps one placed character (object layer 8 or 9) to its centre.
class InsideFrameView final : public platform::Component {
public:
    platform::Ref<platform::GameObject> c;

    void OnTriggerStay(platform::GameObject& other) override;
    void OnTriggerEnd(platform::GameObject& other) override;

    static void Fields(platform::FieldList<InsideFrameView>& f);
};

}  // namespace game
