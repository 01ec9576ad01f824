#pragma once

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectOffset.h"

namespace platform {

// Places the active children that have a RectTransform in a grid of equal cells, left to right
// then top to bottom, from the top-left corner inside the padding. Each child is anchored top-left
// and sized to the cell. Applied by the canvas's layout pass every frame, so children that appear,
// go or change order take their places before the frame's input and drawing.
class GridLayout final : public Component {
public:
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    int constraintCount = 0;  // columns; 0 = as many as fit the width
    RectOffset padding;

    // Places the children now.
    void Arrange();
    // Columns and rows for this many children at the current width.
    int Columns(int childCount) const;
    // The height the grid needs for this many children: padding, rows and the spacing between them.
    float PreferredHeight(int childCount) const;
    // The children the grid places.
    int ArrangedChildCount() const;

    static void Fields(FieldList<GridLayout>& f);

private:
    bool warnedNoRect_ = false;
};

}  // namespace platform
