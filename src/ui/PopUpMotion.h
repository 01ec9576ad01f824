#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"

namespace game {

// The animation the game's popups share: the backdrop dims while the box grows from nothing past
// 1.1 and settles, and on closing the box swells to 1.1 and shrinks away while the backdrop clears.
class PopUpMotion {
public:
    static constexpr float kStepSeconds = 0.2f;
    static constexpr float kBackdropAlpha = 0.7f;

    // Fades the backdrop's alpha to `alpha` over 0.2 s, run by `host`, not waited for.
    static void FadePanel(platform::Component& host, const platform::Ref<platform::Image>& panel, float alpha);
    // Grows `box` from (0, 0, 0) to 1.1 over 0.2 s; the settling zoom to `settled` is then started on
    // `host` and not waited for.
    static platform::Sequence ZoomIn(platform::Ref<platform::Component> host, platform::Ref<platform::GameObject> box,
                                     glm::vec3 settled);
    // Zooms `box` to 1.1 and then to nothing, 0.2 s each.
    static platform::Sequence ZoomOut(platform::Ref<platform::GameObject> box);
};

}  // namespace game
