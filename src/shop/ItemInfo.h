#pragma once

#include <string>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

// A shop item. Its id is its object's name, which is also its ownership key in the stored settings.
class ItemInfo final : public platform::Component {
public:
    std::string key;                              // stored-settings key of the item's group selection
    platform::Ref<platform::GameObject> locker;   // the lock shown while the item is not owned
    platform::Ref<platform::GameObject> holder;   // scene data
    platform::Ref<platform::GameObject> meshFilter;  // scene data

    const std::string& Id() const { return Object().Name(); }

    // Shows the lock when the item is not owned, hides it when it is.
    void OnStart() override;

    // The item's button: picks it, buying it when it is not owned and coins allow.
    void Select();

    // Scene binding: "Select".
    static void Fields(platform::FieldList<ItemInfo>& f);
};

}  // namespace game
