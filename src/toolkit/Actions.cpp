/*
 * Provides coroutine actions that move, fade, scale, tint, turn, shake or throw scene objects over
 * several frames. Most are thin wrappers that hand Steps a way to find the target and a function
 * that captures the start values and returns a writer. Steps then advances the progress, calls the
 * writer and waits a frame until the progress reaches 1. Targets are looked up again after each
 * wait, so an action ends quietly once its object has gone. ChangeColor on a scene object,
 * RotateAlways and DoShake run loops of their own, and RotateAgainstTarget is a single step meant
 * for repeated calls.
 */
#include "toolkit/Actions.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "platform/Engine.h"
#include "platform/scene/Transform.h"
#include "toolkit/Noise.h"

namespace game {

namespace {

// Which time a step adds to the progress: the length of the last frame, or the engine's fixed step
// whatever the frame took.
enum class Clock { FrameDelta, FixedStep };

float StepLength(platform::Engine& engine, Clock clock) {
    const platform::Time& time = engine.GetTime();
    return clock == Clock::FixedStep ? time.FixedDeltaTime() : time.DeltaTime();
}

float FrameDelta(const platform::GameObject& object) { return object.GetEngine().GetTime().DeltaTime(); }

// Not-a-number counts as 0, so a bad duration cannot leave a value undefined.
float Clamp01(float u) { return u > 0.0f ? (u < 1.0f ? u : 1.0f) : 0.0f; }

// At the end the target itself is returned: a + (b - a) * 1 may miss b by a rounding.
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float u) {
    u = Clamp01(u);
    return u >= 1.0f ? b : a + (b - a) * u;
}

platform::Color Lerp(const platform::Color& a, const platform::Color& b, float u) {
    u = Clamp01(u);
    if (u >= 1.0f) return b;
    return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float u) {
    u = Clamp01(u);
    return u >= 1.0f ? b : glm::slerp(a, b, u);
}

// The common step of the timed members. `resolve` gives the live target or null once it has gone;
// `begin` runs on the first step, reads what it needs from the target and returns the writer that
// each step calls with the progress t (0 upwards, not clamped).
template <class Resolve, class Begin>
platform::Sequence Steps(Resolve resolve, float duration, Clock clock, Begin begin) {
    // The start values are read here, when the action first runs, and not again by Steps; a writer
    // that needs the current value has to read it itself.
    auto* target = resolve();
    if (target == nullptr) co_return;
    auto write = begin(*target);
    float t = 0.0f;
    while (t < 1.0f) {
        target = resolve();
        if (target == nullptr) co_return;
        // A duration of zero, below zero or not-a-number jumps to 1, giving one write at the
        // target. With a duration of 0.1 and steps of 0.04 the progress is 0.4, 0.8, 1.2: three
        // writes, the last clamped to the end by the blend functions.
        t = duration > 0.0f ? t + StepLength(target->GetEngine(), clock) / duration : 1.0f;
        write(*target, t);
        // The wait follows the write, so the first change shows without a frame's delay and the
        // action finishes one frame after its last write.
        co_await platform::NextFrame();
    }
}

template <class T>
auto Held(platform::Ref<T> ref) {
    return [ref = std::move(ref)] { return ref.Get(); };
}

// The sprite drawing a scene object, looked up afresh each step.
auto SpriteOn(platform::Ref<platform::GameObject> obj) {
    // A missing sprite component gives null just as a missing object does, so losing either one
    // ends the action.
    return [obj = std::move(obj)]() -> platform::SpriteRenderer* {
        platform::GameObject* object = obj.Get();
        return object != nullptr ? object->GetComponent<platform::SpriteRenderer>() : nullptr;
    };
}

// These overload pairs let FadeAlpha treat sprites, texts, images, world texts and particle
// emitters alike; a new kind of target needs a pair here unless it is Tintable.
platform::Color ColorOf(const platform::Tintable& drawn) { return drawn.GetColor(); }
void Paint(platform::Tintable& drawn, const platform::Color& color) { drawn.SetColor(color); }
platform::Color ColorOf(const platform::WorldText& text) { return text.color; }
void Paint(platform::WorldText& text, const platform::Color& color) { text.color = color; }
platform::Color ColorOf(const platform::ParticleEmitter& emitter) { return emitter.StartColor(); }
void Paint(platform::ParticleEmitter& emitter, const platform::Color& color) { emitter.SetStartColor(color); }

template <class Resolve>
platform::Sequence FadeAlpha(Resolve resolve, float aValue, float duration) {
    return Steps(std::move(resolve), duration, Clock::FrameDelta, [aValue](auto& drawn) {
        const platform::Color start = ColorOf(drawn);
        platform::Color end = start;
        end.a = aValue;
        // The whole colour is written each step from the captured start, so a colour set elsewhere
        // during the fade is overwritten. From alpha 1 to 0.2, half way gives 0.6.
        return [start, end](auto& target, float t) { Paint(target, Lerp(start, end, t)); };
    });
}

platform::Sequence MoveLocal(platform::Ref<platform::GameObject> target, glm::vec3 position, float duration,
                             Clock clock) {
    return Steps(Held(std::move(target)), duration, clock, [position](platform::GameObject& object) {
        return [start = object.LocalPosition(), position](platform::GameObject& moved, float t) {
            moved.SetLocalPosition(Lerp(start, position, t));
        };
    });
}

// World rotation from the start rotation to the one `endFrom` makes of it.
template <class EndFrom>
platform::Sequence TurnWorld(platform::Ref<platform::GameObject> obj, float duration, EndFrom endFrom) {
    return Steps(Held(std::move(obj)), duration, Clock::FrameDelta, [endFrom](platform::GameObject& object) {
        const glm::quat start = object.Rotation();
        // The end is worked out once from the captured start. Taking it from the current rotation
        // at each step would make a relative turn run away.
        return [start, end = endFrom(start)](platform::GameObject& turned, float t) {
            turned.SetRotation(Slerp(start, end, t));
        };
    });
}

float RandomStart() {
    // A fresh seed for each call gives every shake its own stretch of noise, so two shakes do not
    // move alike.
    std::random_device device;
    std::mt19937 generator(device());
    return std::uniform_real_distribution<float>(-1000.0f, 1000.0f)(generator);
}

constexpr float kPi = 3.1415927f;

}  // namespace

platform::Sequence Actions::MoveWithFixedTime(platform::Ref<platform::GameObject> target, glm::vec3 position,
                                              float duration) {
    return MoveLocal(std::move(target), position, duration, Clock::FixedStep);
}

platform::Sequence Actions::Move(platform::Ref<platform::GameObject> target, glm::vec3 position, float duration) {
    return MoveLocal(std::move(target), position, duration, Clock::FrameDelta);
}

platform::Sequence Actions::Move(TransformRef trans, glm::vec3 position, float duration) {
    return MoveLocal(std::move(trans.object), position, duration, Clock::FrameDelta);
}

platform::Sequence Actions::FadeTo(platform::Ref<platform::GameObject> obj, float aValue, float aTime) {
    return FadeAlpha(SpriteOn(std::move(obj)), aValue, aTime);
}

platform::Sequence Actions::FadeTo(platform::Ref<platform::SpriteRenderer> sr, float aValue, float aTime) {
    return FadeAlpha(Held(std::move(sr)), aValue, aTime);
}

platform::Sequence Actions::FadeTo(platform::Ref<platform::ParticleEmitter> obj, float aValue, float aTime) {
    return FadeAlpha(Held(std::move(obj)), aValue, aTime);
}

platform::Sequence Actions::FadeTo(platform::Ref<platform::Text> text, float aValue, float duration) {
    return FadeAlpha(Held(std::move(text)), aValue, duration);
}

platform::Sequence Actions::FadeTo(platform::Ref<platform::WorldText> text, float aValue, float duration) {
    return FadeAlpha(Held(std::move(text)), aValue, duration);
}

platform::Sequence Actions::FadeTo(platform::Ref<platform::Image> image, float aValue, float duration) {
    return FadeAlpha(Held(std::move(image)), aValue, duration);
}

platform::Sequence Actions::ZoomTo(platform::Ref<platform::GameObject> target, glm::vec3 scale, float duration) {
    return Steps(Held(std::move(target)), duration, Clock::FrameDelta, [scale](platform::GameObject& object) {
        return [start = object.LocalScale(), scale](platform::GameObject& zoomed, float t) {
            zoomed.SetLocalScale(Lerp(start, scale, t));
        };
    });
}

platform::Sequence Actions::ChangeColor(platform::Ref<platform::Image> g, platform::Color targetColor,
                                        float duration) {
    return Steps(Held(std::move(g)), duration, Clock::FrameDelta, [targetColor](platform::Image&) {
        return [targetColor](platform::Image& image, float t) {
            // Blends from the current colour, not from the start, so the change is quick at first.
            // Going from 0 to 1 in quarter steps gives 0.25, 0.625, 0.906, 1.
            image.SetColor(Lerp(image.GetColor(), targetColor, t));
        };
    });
}

platform::Sequence Actions::ChangeColor(platform::Ref<platform::GameObject> obj, platform::Color targetColor,
                                        float aTime) {
    const auto sprite = SpriteOn(std::move(obj));
    platform::SpriteRenderer* drawn = sprite();
    if (drawn == nullptr) co_return;
    // The negated test also catches a not-a-number time, so the division in the loop sees only
    // times above zero.
    if (!(aTime > 0.0f)) {
        drawn->SetColor(targetColor);
        co_return;
    }
    // The first step leaves the colour as it is; the step that reaches the end writes nothing.
    float t = 0.0f;
    for (;;) {
        co_await platform::NextFrame();
        drawn = sprite();
        if (drawn == nullptr) co_return;
        t += drawn->GetEngine().GetTime().DeltaTime() / aTime;
        if (t >= 1.0f) co_return;
        drawn->SetColor(Lerp(drawn->GetColor(), targetColor, t));
    }
}

void Actions::RotateAgainstTarget(platform::Ref<platform::GameObject> obj, platform::Ref<platform::GameObject> target) {
    platform::GameObject* object = obj.Get();
    platform::GameObject* other = target.Get();
    if (object == nullptr || other == nullptr) return;
    const glm::vec3 towards = other->Position() - object->Position();
    if (towards.x == 0.0f && towards.y == 0.0f) return;  // no direction to face
    // The quarter turn taken off makes the object's up axis face the target. For a target straight
    // to the right atan2 gives 0, so the object turns by -90 degrees.
    const float angle = std::atan2(towards.y, towards.x) - glm::half_pi<float>();
    const glm::quat facing = glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f));
    // Each call covers a share of the remaining angle: 0.16 of it for a frame of 0.02 seconds.
    // Frames of 0.125 seconds or longer snap to the target, because Slerp clamps the share.
    object->SetRotation(Slerp(object->Rotation(), facing, 8.0f * FrameDelta(*object)));
}

platform::Sequence Actions::RotateTo(platform::Ref<platform::GameObject> obj, glm::vec3 target, float duration) {
    const glm::quat end = platform::Transform::FromEuler(target);
    return Steps(Held(std::move(obj)), duration, Clock::FrameDelta, [end](platform::GameObject&) {
        return [end](platform::GameObject& object, float t) {
            // Works on the local rotation and blends from its current value, so the turn is quick
            // at first. The quaternion overload instead turns in world space from a fixed start.
            object.SetLocalRotation(Slerp(object.LocalRotation(), end, t));
        };
    });
}

platform::Sequence Actions::RotateTo(platform::Ref<platform::GameObject> obj, glm::quat target, float duration) {
    return TurnWorld(std::move(obj), duration, [target](const glm::quat&) { return target; });
}

platform::Sequence Actions::RotateBy(platform::Ref<platform::GameObject> obj, glm::vec3 target, float duration) {
    const glm::quat turn = platform::Transform::FromEuler(target);
    // Multiplying on the right turns about the object's own axes. The blend takes the shorter way
    // round, so a turn of 270 degrees about one axis is seen as 90 degrees the other way.
    return TurnWorld(std::move(obj), duration, [turn](const glm::quat& start) { return start * turn; });
}

platform::Sequence Actions::RotateAlways(platform::Ref<platform::GameObject> g, glm::vec3 rotateDirection,
                                         float speed) {
    const float length = glm::length(rotateDirection);
    // There is no end but the loss of the object; otherwise the caller has to stop the sequence.
    while (platform::GameObject* object = g.Get()) {
        // A zero direction has no axis and dividing by its length would give not-a-number, so the
        // object is left unturned while the loop goes on waiting.
        if (length > 0.0f) {
            // The speed is in degrees per second: 90 over a frame of 0.02 seconds turns the object
            // by 1.8 degrees.
            const glm::quat step = glm::angleAxis(glm::radians(speed * FrameDelta(*object)), rotateDirection / length);
            // Normalised so that rounding does not build up over a long run.
            object->SetLocalRotation(glm::normalize(object->LocalRotation() * step));
        }
        co_await platform::NextFrame();
    }
}

platform::Sequence Actions::DoShake(platform::Ref<platform::GameObject> g, float duration, float magnitude,
                                    float shakingSpeed) {
    platform::GameObject* object = g.Get();
    if (object == nullptr) co_return;
    const glm::vec3 rest = object->LocalPosition();
    const float randomStart = RandomStart();
    float elapsed = 0.0f;
    // A duration of zero skips the loop, so the division by it below is not reached.
    while (elapsed < duration) {
        object = g.Get();
        if (object == nullptr) co_return;
        elapsed += FrameDelta(*object);
        const float p = elapsed / duration;
        // Full strength for the first half, then a straight fall to nothing: at p 0.5 the factor
        // is 1, at 0.75 it is 0.5, at 1 it is 0.
        const float damper = 1.0f - std::clamp(2.0f * p - 1.0f, 0.0f, 1.0f);
        // The speed is the length of noise crossed in the whole shake, not per second, so a longer
        // shake at the same speed wobbles more slowly.
        const float a = randomStart + p * shakingSpeed;
        // The two offsets read the noise along different axes, so x and y do not move in lockstep.
        // A noise value of 0.5 means no offset, 0 and 1 the full magnitude either way.
        const float x = (2.0f * static_cast<float>(Noise::GetNoise(a, 0.0, 0.0)) - 1.0f) * magnitude * damper;
        const float y = (2.0f * static_cast<float>(Noise::GetNoise(0.0, a, 0.0)) - 1.0f) * magnitude * damper;
        object->SetLocalPosition({x, y, rest.z});
        co_await platform::NextFrame();
    }
    object = g.Get();
    if (object == nullptr) co_return;
    object->SetLocalPosition(Lerp(object->LocalPosition(), rest, duration));
    co_await platform::NextFrame();
}

platform::Sequence Actions::Jump(TransformRef t, glm::vec3 startPosition, glm::vec3 endPosition, float jumpDuration,
                                 float jumpHeight) {
    return Steps(Held(std::move(t.object)), jumpDuration, Clock::FrameDelta,
                 [startPosition, endPosition, jumpHeight](platform::GameObject&) {
                     return [=](platform::GameObject& object, float progress) {
                         // Both ends are local positions given by the caller, so the object leaves
                         // from startPosition wherever it stood before. From y 0 to 2 with height
                         // 3, half way is at 1 + 3 = 4.
                         glm::vec3 position = Lerp(startPosition, endPosition, progress);
                         // The arc is over once the end is reached, however far a long frame carried it.
                         if (progress < 1.0f) position.y += jumpHeight * std::max(0.0f, std::sin(kPi * progress));
                         // The float kPi lies slightly above pi, so the sine could dip below zero
                         // just before the end; the max above keeps the object from sinking under
                         // its path.
                         object.SetLocalPosition(position);
                     };
                 });
}

platform::Sequence Actions::JumpTo(TransformRef t, glm::vec3 startPosition, glm::vec3 endPosition,
                                   float jumpDuration, float jumpHeight) {
    return Jump(std::move(t), startPosition, endPosition, jumpDuration, jumpHeight);
}

}  // namespace game
