#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace platform {

// Sets its RectTransform's height to what its active children need: the height a GridLayout on
// the same object asks for, or else the children's heights added up with `spacing` between them.
// Keeps the top edge in place when the pivot is at the top (the usual choice for scrolled content).
// Applied by the canvas's layout pass after the grids, children before parents.
class VerticalSizeFitter final : public Component {
public:
    float spacing = 0.0f;

    // Sets the height now.
    void Fit();
    // The height it would set.
    float PreferredHeight() const;

    static void Fields(FieldList<VerticalSizeFitter>& f);

private:
    bool warnedNoRect_ = false;
};

}  // namespace platform
