#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/render/WorldGraphic.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiRect.h"

namespace platform {

class GameObject;
class Graphic;

// A layer of UI drawn over the world: its subtree's active graphics, depth first in hierarchy
// order (later children over earlier ones). Canvases with a higher sortingOrder draw over lower
// ones and take presses first. A canvas below another canvas is its own layer: the outer one skips
// that subtree.
class Canvas final : public Component, public CanvasLayer {
public:
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

    int CanvasOrder() const override { return sortingOrder; }
    void DrawUi(DrawList& list, TextureCache& textures) override;
    bool BlocksPointer(const glm::vec2& screen) const override;

    // Grids place their children (parents before children), then size fitters take their height
    // (children before parents). Runs before the UI takes input and before drawing.
    void UpdateLayout();
    // Appends the objects of this canvas whose raycast targets lie under the point, topmost first.
    void Raycast(const glm::vec2& screen, std::vector<Ref<GameObject>>& topmostFirst) const;

    // Every active, enabled graphic of this canvas in drawing order, with the clip rectangle of
    // the scroll views around it (none when unclipped).
    using GraphicVisitor = std::function<void(Graphic& graphic, const std::optional<UiRect>& clip)>;
    void ForEachGraphic(const GraphicVisitor& visit) const;

    // An object with a Canvas and no canvas above it: its rectangle is the whole screen.
    static bool IsRootCanvas(const GameObject& object);

    static void Fields(FieldList<Canvas>& f);

private:
    void Visit(GameObject& object, const std::optional<UiRect>& clip, const GraphicVisitor& visit) const;
    void Arrange(GameObject& object);
    void Fit(GameObject& object);
};

}  // namespace platform
