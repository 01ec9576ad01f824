/*
 * Computes a grid's columns, rows and height and writes the resulting anchors, size and position
 * into each child. Arrange and ArrangedChildCount use the same child filter, so a count passed to
 * PreferredHeight matches what is placed. Columns returns at least 1, which the divisions by it
 * rely on.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

std::vector<RectTransform*> ArrangedChildren(const GameObject& object) {
    std::vector<RectTransform*> out;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.Child(i);
        // Looks at the child's own switch only, so the count does not change when a parent is
        // turned off.
        if (!child.ActiveSelf()) continue;
        if (RectTransform* rect = child.GetComponent<RectTransform>()) out.push_back(rect);
    }
    return out;
}

}  // namespace

int GridLayout::ArrangedChildCount() const { return static_cast<int>(ArrangedChildren(Object()).size()); }

int GridLayout::Columns(int childCount) const {
    if (constraintCount > 0) return constraintCount;
    const RectTransform* rect = Object().GetComponent<RectTransform>();
    const float step = cellSize.x + spacing.x;
    // Without a usable width or step there is nothing to divide by, so all children go in one row.
    if (rect == nullptr || step <= 0.0f) return std::max(1, childCount);
    // For cells 100 wide with spacing 10, a room of 320 gives 330.001 / 110, so 3 columns; a room
    // of 300 gives 2.
    const float room = rect->Size().x - padding.left - padding.right;
    // The last column needs no spacing after it; the small slack absorbs float noise.
    const int fit = static_cast<int>(std::floor((room + spacing.x + 0.001f) / step));
    return std::max(1, fit);
}

float GridLayout::PreferredHeight(int childCount) const {
    const int columns = Columns(childCount);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. With cells 100 high and
    // spacing 10 that is 300 + 20 = 320, plus the padding.
    const int rows = childCount <= 0 ? 0 : (childCount + columns - 1) / columns;
    const float cells = static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing.y;
    return padding.top + padding.bottom + cells;
}

void GridLayout::Arrange() {
    if (Object().GetComponent<RectTransform>() == nullptr) {
        if (!warnedNoRect_) {
            warnedNoRect_ = true;
            Log::Line("GridLayout \"" + Object().Name() + "\" has no RectTransform; its children are not arranged");
        }
        return;
    }
    const std::vector<RectTransform*> children = ArrangedChildren(Object());
    const int columns = Columns(static_cast<int>(children.size()));
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        // The position set below is that of the child's pivot, not its corner. With no padding,
        // cells of 100, spacing 10 and a centred pivot, the child in column 1, row 1 has left and
        // top 110 and lands at (160, -160).
        const glm::vec2 pivot = child.Pivot();
        const float left = padding.left + static_cast<float>(column) * (cellSize.x + spacing.x);
        const float top = padding.top + static_cast<float>(row) * (cellSize.y + spacing.y);
        // Both anchors meet in one corner, so the child does not stretch with the grid and the
        // size delta is its whole size.
        child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child.SetSizeDelta(cellSize);
        // Layout y runs up from the top-left anchor, so rows go down as negative values.
        child.SetAnchoredPosition({left + pivot.x * cellSize.x, -(top + (1.0f - pivot.y) * cellSize.y)});
    }
}

void GridLayout::Fields(FieldList<GridLayout>& f) {
    f.Add("cellSize", &GridLayout::cellSize)
        .Add("spacing", &GridLayout::spacing)
        .Add("constraintCount", &GridLayout::constraintCount)
        .Add("padding", &GridLayout::padding);
}

}  // namespace platform
