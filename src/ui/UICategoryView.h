#pragma once

#include "platform/data/FieldList.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

// Holds the object a category shows; the scene's buttons use it.
class UICategoryView final : public platform::Component {
public:
    platform::Ref<platform::GameObject> objectToActive;

    static void Fields(platform::FieldList<UICategoryView>& f) {
        f.Add("objectToActive", &UICategoryView::objectToActive);
    }
};

}  // namespace game
