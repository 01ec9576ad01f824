/*
 * Measures the height an object's content needs and writes it to that object's RectTransform.
 * PreferredHeight does the measuring and changes nothing; Fit applies its result, or logs once per
 * component when there is no RectTransform to size.
 */
#include "platform/ui/VerticalSizeFitter.h"

#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"

namespace platform {

float VerticalSizeFitter::PreferredHeight() const {
    if (const GridLayout* grid = Object().GetComponent<GridLayout>(); grid != nullptr && grid->IsActiveAndEnabled())
        return grid->PreferredHeight(grid->ArrangedChildCount());
    float height = 0.0f;
    int counted = 0;
    for (size_t i = 0; i < Object().ChildCount(); ++i) {
        const GameObject& child = Object().Child(i);
        // An inactive child, like one without a RectTransform, adds neither height nor a gap.
        if (!child.ActiveSelf()) continue;
        const RectTransform* rect = child.GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        height += rect->Size().y;
        ++counted;
    }
    // Gaps lie only between counted children: three of height 20 with spacing 5 give 60 + 2 * 5 =
    // 70.
    if (counted > 1) height += spacing * static_cast<float>(counted - 1);
    return height;
}

void VerticalSizeFitter::Fit() {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) {
        if (!warnedNoRect_) {
            warnedNoRect_ = true;
            Log::Line("VerticalSizeFitter \"" + Object().Name() + "\" has no RectTransform; nothing to size");
        }
        return;
    }
    rect->SetHeight(PreferredHeight());
}

void VerticalSizeFitter::Fields(FieldList<VerticalSizeFitter>& f) {
    f.Add("spacing", &VerticalSizeFitter::spacing);
}

}  // namespace platform
