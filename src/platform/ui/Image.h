#pragma once

#include <optional>

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A picture from assets/ filling its rectangle, or a plain rectangle in its colour when it has no
// sprite. A horizontal or vertical fill shows only that fraction of the picture, cut from the
// chosen side (progress bars, timers).
class Image final : public Graphic {
public:
    enum class FillMethod { None = 0, Horizontal = 1, Vertical = 2 };
    enum class FillOrigin { LeftOrBottom = 0, RightOrTop = 1 };

    AssetPath sprite;
    float fillAmount = 1.0f;  // 0..1
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::LeftOrBottom;
    // Keeps the picture's own proportions inside the rectangle, placed by the pivot.
    bool preserveAspect = false;

    Image() : Graphic(true) {}

    void DrawUi(DrawList& list, TextureCache& textures, const std::optional<UiRect>& clip) override;

    static void Fields(FieldList<Image>& f);

private:
    // Cuts the item (its rectangle and uv) down to the filled part; false when nothing shows.
    bool ApplyFill(DrawItem& item) const;

    glm::ivec2 lastExact_{0, 0};  // the size asked for last frame
    mutable bool warnedBadFill_ = false;
};

}  // namespace platform
