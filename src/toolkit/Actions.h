#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/fx/ParticleEmitter.h"
#include "platform/render/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The placement of a scene object, for the members that act on a transform. Our transforms live
// on their objects, so this only names the object; it tells the transform forms of Move apart from
// the scene object form. A GameObject handle converts to it: Actions::Jump(box.Self(), ...).
struct TransformRef {
    TransformRef(platform::Ref<platform::GameObject> object) : object(std::move(object)) {}
    platform::Ref<platform::GameObject> object;
};

// Timed animations of one property, built as sequences for the caller to start on a host of its
// own. Building reads nothing; the start value is read by the first step, which runs inside the
// call that starts the sequence.
//
// Unless a member says otherwise, it moves its value from the start value to the target by the
// fraction frame delta / duration each frame: the first step already advances by one frame delta,
// the step that reaches the end writes the target exactly, and the sequence ends at its next
// resumption. A duration of 0 or less goes straight to the target. If the target (or the component
// that draws it) goes away, the sequence ends quietly. Stopping a sequence, or deactivating its
// host, leaves the value where the last step put it.
class Actions {
public:
    // Local position to `position`, advancing by the fixed physics step per frame instead of the
    // frame delta, so that it takes the same number of frames at any frame rate.
    static platform::Sequence MoveWithFixedTime(platform::Ref<platform::GameObject> target, glm::vec3 position,
                                                float duration);
    // Local position to `position`.
    static platform::Sequence Move(platform::Ref<platform::GameObject> target, glm::vec3 position, float duration);
    static platform::Sequence Move(TransformRef trans, glm::vec3 position, float duration);

    // Alpha to `aValue`, red, green and blue kept: of the sprite on a scene object, a sprite, the
    // colour newly emitted particles get (living ones keep theirs), a UI text, a text in the world
    // and a UI image.
    static platform::Sequence FadeTo(platform::Ref<platform::GameObject> obj, float aValue, float aTime);
    static platform::Sequence FadeTo(platform::Ref<platform::SpriteRenderer> sr, float aValue, float aTime);
    static platform::Sequence FadeTo(platform::Ref<platform::ParticleEmitter> obj, float aValue, float aTime);
    static platform::Sequence FadeTo(platform::Ref<platform::Text> text, float aValue, float duration);
    static platform::Sequence FadeTo(platform::Ref<platform::WorldText> text, float aValue, float duration);
    static platform::Sequence FadeTo(platform::Ref<platform::Image> image, float aValue, float duration);

    // Local scale to `scale`, all three components (a z of 0 flattens z too).
    static platform::Sequence ZoomTo(platform::Ref<platform::GameObject> target, glm::vec3 scale, float duration);

    // All four channels of a UI image towards `targetColor`, each step starting from the colour
    // the image has then, so the value closes in faster than a straight line; it still lands on
    // the target exactly.
    static platform::Sequence ChangeColor(platform::Ref<platform::Image> g, platform::Color targetColor,
                                          float duration);
    // The colour of the sprite on a scene object towards `targetColor`, each step from the colour
    // it has then. The step that reaches the end writes nothing, so a small remainder stays. A
    // time of 0 or less writes the target at once.
    static platform::Sequence ChangeColor(platform::Ref<platform::GameObject> obj, platform::Color targetColor,
                                          float aTime);

    // One step, at once (call it each frame): turns the object about the z axis, by 8 x frame
    // delta of the way, towards the facing that points its up axis at `target`. Nothing happens
    // while either is missing or the two stand at the same place.
    static void RotateAgainstTarget(platform::Ref<platform::GameObject> obj, platform::Ref<platform::GameObject> target);

    // Local rotation towards the Euler angles `target` (degrees; z, then x, then y), each step
    // from the rotation it has then.
    static platform::Sequence RotateTo(platform::Ref<platform::GameObject> obj, glm::vec3 target, float duration);
    // World rotation from the start rotation to `target`.
    static platform::Sequence RotateTo(platform::Ref<platform::GameObject> obj, glm::quat target, float duration);
    // World rotation from the start rotation to the start rotation turned by the Euler angles
    // `target` in the object's own axes. The turn takes the shorter way round, so a turn of more
    // than half a circle goes the other way.
    static platform::Sequence RotateBy(platform::Ref<platform::GameObject> obj, glm::vec3 target, float duration);
    // Never ends: each frame turns the object about `rotateDirection`, in its own axes, by
    // `speed` x frame delta degrees, until the host stops it or the object goes away.
    static platform::Sequence RotateAlways(platform::Ref<platform::GameObject> g, glm::vec3 rotateDirection,
                                           float speed);

    // Shakes the local position with smooth noise, at full `magnitude` for the first half of
    // `duration` and dying out over the second. The shaken x and y are taken around the parent's
    // origin, z stays. At the end the object goes back towards its rest position by
    // min(duration, 1) of the way, so only a shake of a second or longer returns it fully.
    static platform::Sequence DoShake(platform::Ref<platform::GameObject> g, float duration, float magnitude,
                                      float shakingSpeed);

    // Local position along the line from `startPosition` to `endPosition`, lifted on y by an arc
    // of `jumpHeight`; ends exactly on `endPosition`. Jump and JumpTo are the same.
    static platform::Sequence Jump(TransformRef t, glm::vec3 startPosition, glm::vec3 endPosition,
                                   float jumpDuration, float jumpHeight);
    static platform::Sequence JumpTo(TransformRef t, glm::vec3 startPosition, glm::vec3 endPosition,
                                     float jumpDuration, float jumpHeight);
};

}  // namespace game
