#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"

namespace game {

// Keeps its object (and everything under it) alive across scene loads. The scene file that holds
// it is loaded again on every reload; the copy that load makes removes itself, so exactly one
// such object exists for the whole run.
class DontDestroy final : public platform::Component {
public:
    static inline platform::InstanceSlot<DontDestroy> Instance;

    void OnCreate() override;
};

}  // namespace game
