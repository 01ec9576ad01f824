#include "platform/tween/Tweens.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenChain.h"
#include "platform/tween/ValueTween.h"

namespace platform {
namespace {

int AxisIndex(Tweens::Axis axis) {
    switch (axis) {
        case Tweens::Axis::X: return 0;
        case Tweens::Axis::Y: return 1;
        case Tweens::Axis::Z: return 2;
    }
    return -1;
}

}  // namespace

Tweens::Tweens(const Time& frameClock) : clock_(frameClock) {}

Tweens::~Tweens() {
    // Handles may outlive the runner: they read as not playing, and nothing a callback holds
    // stays alive through them. Taken out of the list first, in case releasing a callback's
    // captures reaches back here.
    std::vector<std::shared_ptr<Tween>> all = std::move(running_);
    running_.clear();
    for (const auto& tween : all) tween->Kill();
    for (const auto& tween : all) tween->Dispose();
}

TweenHandle Tweens::ScaleTo(Ref<GameObject> target, float to, float duration) {
    return ScaleTo(std::move(target), glm::vec3(to), duration);
}

TweenHandle Tweens::ScaleTo(Ref<GameObject> target, const glm::vec3& to, float duration) {
    return Track(
        target, [target] { return target->LocalScale(); },
        [target](const glm::vec3& v) { target->SetLocalScale(v); }, to, duration, true);
}

TweenHandle Tweens::MoveTo(Ref<GameObject> target, const glm::vec3& to, float duration) {
    return Track(
        target, [target] { return target->Position(); },
        [target](const glm::vec3& v) { target->SetPosition(v); }, to, duration, true);
}

TweenHandle Tweens::MoveLocalTo(Ref<GameObject> target, const glm::vec3& to, float duration) {
    return Track(
        target, [target] { return target->LocalPosition(); },
        [target](const glm::vec3& v) { target->SetLocalPosition(v); }, to, duration, true);
}

TweenHandle Tweens::MoveAxisTo(Ref<GameObject> target, Axis axis, float to, float duration) {
    const int i = AxisIndex(axis);
    if (i < 0) {
        Log::Line("Tweens: MoveAxisTo was given an axis that is not X, Y or Z; no tween made");
        return {};
    }
    // The other axes are read back at every write, so another tween may move them meanwhile.
    return Track(
        target, [target, i] { return glm::vec3(target->Position()[i], 0.0f, 0.0f); },
        [target, i](const glm::vec3& v) {
            glm::vec3 p = target->Position();
            p[i] = v.x;
            target->SetPosition(p);
        },
        glm::vec3(to, 0.0f, 0.0f), duration, true);
}

TweenHandle Tweens::MoveLocalAxisTo(Ref<GameObject> target, Axis axis, float to, float duration) {
    const int i = AxisIndex(axis);
    if (i < 0) {
        Log::Line("Tweens: MoveLocalAxisTo was given an axis that is not X, Y or Z; no tween made");
        return {};
    }
    return Track(
        target, [target, i] { return glm::vec3(target->LocalPosition()[i], 0.0f, 0.0f); },
        [target, i](const glm::vec3& v) {
            glm::vec3 p = target->LocalPosition();
            p[i] = v.x;
            target->SetLocalPosition(p);
        },
        glm::vec3(to, 0.0f, 0.0f), duration, true);
}

TweenHandle Tweens::FloatTo(Ref<GameObject> owner, std::function<float()> get, std::function<void(float)> set,
                            float to, float duration) {
    if (!get || !set) {
        Log::Line("Tweens: FloatTo needs both a getter and a setter; no tween made");
        return {};
    }
    const bool hasOwner = static_cast<bool>(owner);
    return Track(
        std::move(owner), [get = std::move(get)] { return glm::vec3(get(), 0.0f, 0.0f); },
        [set = std::move(set)](const glm::vec3& v) { set(v.x); }, glm::vec3(to, 0.0f, 0.0f), duration, hasOwner);
}

TweenSequence Tweens::Sequence() {
    auto chain = std::make_shared<TweenChain>();
    Add(chain);
    return TweenSequence(std::move(chain));
}

TweenHandle Tweens::Track(Ref<GameObject> target, std::function<glm::vec3()> read,
                          std::function<void(const glm::vec3&)> write, const glm::vec3& to, float duration,
                          bool hasOwner) {
    auto tween = std::make_shared<ValueTween>(std::move(target), hasOwner, std::move(read), std::move(write), to,
                                              duration);
    Add(tween);
    return TweenHandle(std::move(tween));
}

void Tweens::Add(const std::shared_ptr<Tween>& tween) {
    tween->Stamp(&clock_, passes_);
    running_.push_back(tween);
}

int Tweens::KillTweensOf(const GameObject& target) {
    int killed = 0;
    // Steps handed to a sequence are counted through their sequence.
    for (const auto& tween : running_)
        if (!tween->InSequence()) killed += tween->KillOn(target);
    return killed;
}

void Tweens::KillAll() {
    for (const auto& tween : running_) tween->Kill();
    // During a pass the list is being walked; it is tidied when the pass ends.
    if (!advancing_) Compact();
}

void Tweens::Advance(float deltaSeconds) {
    if (advancing_) {
        Log::Line("Tweens: Advance was called from inside a tween callback; ignored");
        return;
    }
    advancing_ = true;
    const uint64_t frame = clock_.FrameCount();
    const uint64_t pass = passes_;
    // Tweens made during this pass (by callbacks) sit past `count` and start next frame. Each
    // entry is copied out, as a callback may add to the list and move its storage.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tween> tween = running_[i];
        if (tween->InSequence() || !tween->IsPlaying()) continue;
        if (tween->HeldBack(frame, pass)) continue;
        tween->Advance(static_cast<double>(deltaSeconds));
    }
    ++passes_;
    advancing_ = false;
    Compact();
}

void Tweens::Compact() {
    std::vector<std::shared_ptr<Tween>> finished;
    std::vector<std::shared_ptr<Tween>> kept;
    kept.reserve(running_.size());
    for (auto& tween : running_) {
        if (tween->InSequence()) continue;  // its sequence holds it now
        if (tween->IsPlaying())
            kept.push_back(std::move(tween));
        else
            finished.push_back(std::move(tween));
    }
    running_ = std::move(kept);
    // Released last: what a callback held may run code (even make tweens) as it goes.
    for (const auto& tween : finished) tween->Dispose();
}

size_t Tweens::PlayingCount() const {
    size_t n = 0;
    for (const auto& tween : running_)
        if (!tween->InSequence() && tween->IsPlaying()) ++n;
    return n;
}

}  // namespace platform
