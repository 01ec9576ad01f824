#pragma once

#include <glm/glm.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"

namespace game {

// Timed animations of one property, built as sequences for the caller to start on a host of its own.
class Actions {
public:
    // Fades a UI image's alpha to `aValue` over `duration` seconds, red, green and blue kept. The
    // first step already advances by one frame delta; the step that reaches the end writes the target
    // exactly, and the sequence ends at its next resumption. A duration of 0 or less goes straight to
    // the target. The sequence ends quietly if the image goes away.
    static platform::Sequence FadeTo(platform::Ref<platform::Image> image, float aValue, float duration);
    // Scales the object's local scale to `scale` (all three components) over `duration` seconds,
    // with the same steps as FadeTo.
    static platform::Sequence ZoomTo(platform::Ref<platform::GameObject> target, glm::vec3 scale, float duration);
};

}  // namespace game
