#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace game {

// A vertically scrolling grid over a scroll view: it can build its own content (a grid whose height
// follows its children) and jump the content so that an item stands at the top.
class VerticalScrollGridLayoutGroup final : public platform::Component {
public:
    platform::Ref<platform::RectTransform> scrollPanel;

    // Stretches this element over its parent and, when there is no content yet, builds it and
    // points the scroll view at it.
    void CreatePanels();
    // Puts the content at (its own x, -item's local y).
    void MoveTo(platform::GameObject& item);

    platform::GameObject* Content() const { return putItemsUnderThisObject.Get(); }

    // A grid made in code with no content builds one.
    void OnCreate() override;

    static void Fields(platform::FieldList<VerticalScrollGridLayoutGroup>& f);

private:
    platform::Ref<platform::GameObject> putItemsUnderThisObject;
};

}  // namespace game
