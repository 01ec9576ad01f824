/*
 * Gives graphics their shared rectangle lookup, hit test and clipping, all working on axis-aligned
 * screen rectangles.
 */
#include "platform/ui/Graphic.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* Graphic::Rect() const {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr && !warnedNoRect_) {
        // Drawing and hit tests may ask again and again, so the flag keeps this to one line per
        // graphic.
        warnedNoRect_ = true;
        Log::Line("UI element \"" + Object().Name() + "\" has no RectTransform; it is not drawn and takes no presses");
    }
    return rect;
}

bool Graphic::HitTest(const glm::vec2& screen, const std::optional<UiRect>& clip) const {
    // Tested before Rect(), so a graphic that takes no presses logs nothing here about a missing
    // RectTransform.
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    if (clip && !clip->Contains(screen)) return false;
    const RectTransform* rect = Rect();
    return rect != nullptr && rect->ScreenRect().Contains(screen);
}

bool Graphic::ApplyClip(DrawItem& item, const std::optional<UiRect>& clip) {
    if (!clip) return true;
    const UiRect bounds{item.center.x - item.size.x * 0.5f, item.center.y - item.size.y * 0.5f, item.size.x, item.size.y};
    if (clip->Empty() || !clip->Overlaps(bounds)) return false;
    // An item partly inside keeps its full size and carries the clip along.
    item.clipped = true;
    item.clip = {clip->x, clip->y, clip->w, clip->h};
    return true;
}

}  // namespace platform
