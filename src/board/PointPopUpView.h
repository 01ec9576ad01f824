#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace game {

// Hides its own object; bound to the end of a pop-up animation in the scene.
class PointPopUpView final : public platform::Component {
public:
    void Disable();

    static void Fields(platform::FieldList<PointPopUpView>& f);
};

}  // namespace game
