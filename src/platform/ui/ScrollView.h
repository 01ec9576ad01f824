#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// A window onto `content`: dragging inside the view moves the content with the pointer on the
// enabled axes (no bounds, no inertia), and the content is drawn clipped to the view's rectangle.
// The view is grabbed through a raycast target on it or inside it (usually its own Image). A drag
// begins once the pointer has moved more than UiEventSystem::kDragThreshold pixels from the press;
// it then tells onBeginDrag / onEndDrag and sends "OnBeginDrag" / "OnEndDrag" to its own object,
// so other components there (a snapping list) can react.
class ScrollView final : public Component {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    std::function<void()> onBeginDrag;
    std::function<void()> onEndDrag;

    bool Dragging() const { return dragging_; }
    // Moves the content by a pointer movement in reference-screen pixels (y down), on the enabled
    // axes, whatever scale the content is shown at.
    void MoveContent(const glm::vec2& screenDelta);

    // Called by the UI event system.
    void BeginDrag();
    void EndDrag();

    void OnStart() override;
    void OnDisable() override;

    static void Fields(FieldList<ScrollView>& f);

private:
    void Notify(const std::function<void()>& callback, const char* message);

    bool dragging_ = false;
};

}  // namespace platform
