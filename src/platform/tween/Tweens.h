#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSequence.h"

namespace platform {

class GameObject;
class Time;
class Tween;

// Runs the engine's tweens: eased changes of an object's scale or position, or of any float,
// over a duration. The engine calls Advance once per frame, after the update pass and the timed
// sequences.
//
// Timing: a tween never moves in the frame that made it, so an object tweened from its update
// still shows its start value that frame. Its first Advance adds that frame's delta; the value
// is lerp(start, end, ease(elapsed / duration)); once elapsed reaches the duration (within
// 1e-5) the exact end value is written and then the callback runs, in that same Advance.
// Tweens made by a callback during Advance start in the next frame.
//
// A tween on an object dies silently (no write, no callback) once the object is removed.
class Tweens {
public:
    enum class Axis { X, Y, Z };

    // The engine's time tells a tween the frame it was made in.
    explicit Tweens(const Time& frameClock);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Local scale to (to, to, to).
    TweenHandle ScaleTo(Ref<GameObject> target, float to, float duration);
    // Local scale, per axis.
    TweenHandle ScaleTo(Ref<GameObject> target, const glm::vec3& to, float duration);
    // World position.
    TweenHandle MoveTo(Ref<GameObject> target, const glm::vec3& to, float duration);
    TweenHandle MoveLocalTo(Ref<GameObject> target, const glm::vec3& to, float duration);
    // One axis of the world or local position; the other axes keep whatever they are given
    // meanwhile (another tween may move them).
    TweenHandle MoveAxisTo(Ref<GameObject> target, Axis axis, float to, float duration);
    TweenHandle MoveLocalAxisTo(Ref<GameObject> target, Axis axis, float to, float duration);
    TweenHandle MoveXTo(Ref<GameObject> t, float to, float d) { return MoveAxisTo(std::move(t), Axis::X, to, d); }
    TweenHandle MoveYTo(Ref<GameObject> t, float to, float d) { return MoveAxisTo(std::move(t), Axis::Y, to, d); }
    TweenHandle MoveZTo(Ref<GameObject> t, float to, float d) { return MoveAxisTo(std::move(t), Axis::Z, to, d); }
    TweenHandle MoveLocalXTo(Ref<GameObject> t, float to, float d) {
        return MoveLocalAxisTo(std::move(t), Axis::X, to, d);
    }
    TweenHandle MoveLocalYTo(Ref<GameObject> t, float to, float d) {
        return MoveLocalAxisTo(std::move(t), Axis::Y, to, d);
    }
    TweenHandle MoveLocalZTo(Ref<GameObject> t, float to, float d) {
        return MoveLocalAxisTo(std::move(t), Axis::Z, to, d);
    }
    // Any float through a getter and a setter. With an owner the tween dies with it; with an
    // empty owner it lives until done or killed. Missing get or set: logged, empty handle.
    TweenHandle FloatTo(Ref<GameObject> owner, std::function<float()> get, std::function<void(float)> set,
                        float to, float duration);

    // An empty sequence to Append tweens to. It follows the same frame rule as a tween; an
    // empty sequence completes at its first Advance.
    TweenSequence Sequence();

    // Kills every tween on this object, alone or in a sequence; returns how many.
    int KillTweensOf(const GameObject& target);
    // Kills every tween and sequence (scene loads, tests). Safe from inside a callback.
    void KillAll();

    void Advance(float deltaSeconds);

    // Tweens and sequences still running on their own (not counting sequence steps).
    size_t PlayingCount() const;

private:
    TweenHandle Track(Ref<GameObject> target, std::function<glm::vec3()> read,
                      std::function<void(const glm::vec3&)> write, const glm::vec3& to, float duration,
                      bool hasOwner);
    void Add(const std::shared_ptr<Tween>& tween);
    void Compact();

    const Time& clock_;  // the engine's time (owned by the engine, which owns this)
    std::vector<std::shared_ptr<Tween>> running_;
    uint64_t passes_ = 0;  // Advance calls so far
    bool advancing_ = false;
};

}  // namespace platform
