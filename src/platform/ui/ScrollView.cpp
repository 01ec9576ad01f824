/*
 * Turns drag calls into content movement and notifications, with dragging_ pairing each begin with
 * at most one end.
 */
#include "platform/ui/ScrollView.h"

#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ScrollView::OnStart() {
    if (!content) Log::Line("ScrollView \"" + Object().Name() + "\" has no content; dragging it moves nothing");
}

void ScrollView::OnDisable() {
    // A view that goes away mid-drag simply stops; nothing on it is left waiting for an end.
    dragging_ = false;
}

void ScrollView::MoveContent(const glm::vec2& screenDelta) {
    if (!content) return;
    content->MoveOnScreen({horizontal ? screenDelta.x : 0.0f, vertical ? screenDelta.y : 0.0f});
}

void ScrollView::BeginDrag() {
    if (dragging_ || !IsActiveAndEnabled()) return;
    dragging_ = true;
    Notify(onBeginDrag, "OnBeginDrag");
}

void ScrollView::EndDrag() {
    if (!dragging_) return;
    // Cleared before notifying, so a callback that calls EndDrag again returns at once. A view
    // disabled by now ends its drag silently.
    dragging_ = false;
    if (IsActiveAndEnabled()) Notify(onEndDrag, "OnEndDrag");
}

void ScrollView::Notify(const std::function<void()>& callback, const char* message) {
    // The callback may destroy this view, so a reference is taken first and checked before the
    // object is touched again. The callback runs before the message reaches the object's other
    // components.
    const Ref<ScrollView> self = Self<ScrollView>();
    if (callback) {
        const std::function<void()> call = callback;  // it may replace itself
        call();
    }
    if (self) Object().SendMessage(message);
}

void ScrollView::Fields(FieldList<ScrollView>& f) {
    f.Add("content", &ScrollView::content).Add("horizontal", &ScrollView::horizontal).Add("vertical", &ScrollView::vertical);
}

}  // namespace platform
