#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace game {

// Marks the free gift panel. The gift itself is paid by the free-gift button and stamped by the
// incentive timers; the panel has no behaviour of its own.
class UIFreeGift final : public platform::Component {
public:
    static void Fields(platform::FieldList<UIFreeGift>& f);
};

}  // namespace game
