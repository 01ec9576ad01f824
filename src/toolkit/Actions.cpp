#include "toolkit/Actions.h"

#include <algorithm>

#include "platform/Engine.h"

namespace game {

platform::Sequence Actions::FadeTo(platform::Ref<platform::Image> image, float aValue, float duration) {
    if (!image) co_return;
    const platform::Color start = image->GetColor();
    platform::Color target = start;
    target.a = aValue;
    float t = 0.0f;
    while (t < 1.0f) {
        platform::Image* img = image.Get();
        if (img == nullptr) co_return;
        t = duration > 0.0f ? t + img->GetEngine().GetTime().DeltaTime() / duration : 1.0f;
        const float u = std::clamp(t, 0.0f, 1.0f);
        if (u >= 1.0f) {
            img->SetColor(target);  // exactly the target, whatever the rounding of the sum
        } else {
            img->SetColor({start.r + (target.r - start.r) * u, start.g + (target.g - start.g) * u,
                           start.b + (target.b - start.b) * u, start.a + (target.a - start.a) * u});
        }
        co_await platform::NextFrame();
    }
}

platform::Sequence Actions::ZoomTo(platform::Ref<platform::GameObject> target, glm::vec3 scale, float duration) {
    if (!target) co_return;
    const glm::vec3 start = target->LocalScale();
    float t = 0.0f;
    while (t < 1.0f) {
        platform::GameObject* object = target.Get();
        if (object == nullptr) co_return;
        t = duration > 0.0f ? t + object->GetEngine().GetTime().DeltaTime() / duration : 1.0f;
        const float u = std::clamp(t, 0.0f, 1.0f);
        object->SetLocalScale(u >= 1.0f ? scale : start + (scale - start) * u);
        co_await platform::NextFrame();
    }
}

}  // namespace game
