#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"

namespace game {

// The full-screen card of the built-in house ads: an invitation to one of the game's levels,
// closed by its X. It covers the screen and takes every press while up, and stops nothing else:
// the game's time, sequences and pieces carry on underneath. A drag held when it comes up is
// cancelled, so the piece is not dropped blind under the card.
class HouseInterstitial final : public platform::Component {
public:
    static inline platform::InstanceSlot<HouseInterstitial> Instance;

    platform::Ref<platform::GameObject> card;  // the card's canvas, off in the scene

    void OnCreate() override;
    void OnDestroy() override;

    void Show();
    void Close();
    bool IsShowing() const;
    // Game time of the running engine, the house ads' clock.
    double Now() const;

    // Scene bindings: "Close" (the X).
    static void Fields(platform::FieldList<HouseInterstitial>& f);
};

}  // namespace game
