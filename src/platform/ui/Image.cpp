#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Image::DrawUi(DrawList& list, TextureCache& textures, const std::optional<UiRect>& clip) {
    const RectTransform* rect = Rect();
    if (rect == nullptr) return;
    const UiRect screen = rect->ScreenRect();
    glm::vec2 drawnSize = screen.Size();
    glm::vec2 topLeft{screen.x, screen.y};

    if (preserveAspect && !sprite.empty()) {
        const glm::vec2 natural = textures.NaturalSize(sprite.path);
        if (natural.x > 0.0f && natural.y > 0.0f) {
            const float fit = std::min(screen.w / natural.x, screen.h / natural.y);
            drawnSize = natural * fit;
            const glm::vec2 pivot = rect->Pivot();
            topLeft.x += (screen.w - drawnSize.x) * pivot.x;
            topLeft.y += (screen.h - drawnSize.y) * (1.0f - pivot.y);
        }
    }

    if (!(drawnSize.x > 0.0f) || !(drawnSize.y > 0.0f)) return;

    DrawItem item;
    item.center = topLeft + drawnSize * 0.5f;
    item.size = drawnSize;
    item.color = color;
    // Layout y runs up, the screen's down: a counter-clockwise turn of the object is a negative angle.
    item.angle = -Transform::ToEuler(Object().LocalRotation()).z;
    if (!ApplyFill(item) || !ApplyClip(item, clip)) return;
    if (!sprite.empty()) {
        // The whole picture at the size it is finally shown, as sprites ask for theirs: exact while
        // it holds still, from the cache's ladder of sizes while it changes (a popping panel).
        const glm::vec2 detail = drawnSize * GetEngine().GetRenderer().DetailScale();
        const glm::ivec2 exact = glm::max(TextureCache::ExactSize(detail), glm::ivec2(1));
        const bool resizing = lastExact_.x > 0 && lastExact_ != exact;
        lastExact_ = exact;
        const glm::ivec2 request = resizing ? glm::max(TextureCache::SteppedSize(detail), glm::ivec2(1)) : exact;
        // A picture that cannot be loaded was reported by the cache; nothing stands in for it.
        item.texture = textures.Picture(sprite.path, request);
        if (item.texture == 0) return;
    }
    list.Add(item);
}

bool Image::ApplyFill(DrawItem& item) const {
    if (fillMethod == FillMethod::None) return true;
    const bool knownMethod = fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical;
    const bool knownOrigin = fillOrigin == FillOrigin::LeftOrBottom || fillOrigin == FillOrigin::RightOrTop;
    if (!knownMethod || !knownOrigin) {
        if (!warnedBadFill_) {
            warnedBadFill_ = true;
            Log::Line("Image \"" + Object().Name() + "\" has an unknown fill (fillMethod " +
                      std::to_string(static_cast<int>(fillMethod)) + ", fillOrigin " +
                      std::to_string(static_cast<int>(fillOrigin)) + "); it is drawn whole");
        }
        return true;
    }
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return false;
    const bool fromEnd = fillOrigin == FillOrigin::RightOrTop;
    const glm::vec2 full = item.size;
    const glm::vec2 topLeft = item.center - full * 0.5f;
    if (fillMethod == FillMethod::Horizontal) {
        const float w = full.x * amount;
        // From the left keeps the left part of the picture; from the right, the right part.
        const float left = fromEnd ? topLeft.x + full.x - w : topLeft.x;
        item.center.x = left + w * 0.5f;
        item.size.x = w;
        item.uv = fromEnd ? glm::vec4{1.0f - amount, 0.0f, 1.0f, 1.0f} : glm::vec4{0.0f, 0.0f, amount, 1.0f};
    } else {
        const float h = full.y * amount;
        // Texture rows run top to bottom, so filling from the bottom keeps the lower rows.
        const float top = fromEnd ? topLeft.y : topLeft.y + full.y - h;
        item.center.y = top + h * 0.5f;
        item.size.y = h;
        item.uv = fromEnd ? glm::vec4{0.0f, 0.0f, 1.0f, amount} : glm::vec4{0.0f, 1.0f - amount, 1.0f, 1.0f};
    }
    return true;
}

void Image::Fields(FieldList<Image>& f) {
    f.Add("sprite", &Image::sprite)
        .Add<Color>("color", &Image::color)
        .Add("fillAmount", &Image::fillAmount)
        .Add("fillMethod", &Image::fillMethod)
        .Add("fillOrigin", &Image::fillOrigin)
        .Add<bool>("raycastTarget", &Image::raycastTarget)
        .Add("preserveAspect", &Image::preserveAspect);
}

}  // namespace platform
