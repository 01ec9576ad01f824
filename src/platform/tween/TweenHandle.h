#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace platform {

class ValueTween;

// A running tween as game code sees it. Copies share the tween; an empty handle reads as not
// playing and ignores every call. The setters return a copy so calls chain:
//   tweens.ScaleTo(obj, 1.2f, 0.2f).SetEase(Ease::OutBack).OnComplete([] { ... });
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<ValueTween> tween) : tween_(std::move(tween)) {}

    TweenHandle SetEase(Ease ease) const;
    // Called once, right after the end value is written. A later call replaces the callback.
    TweenHandle OnComplete(std::function<void()> callback) const;

    // True until it completes, is killed, or its target is removed.
    bool IsPlaying() const;
    // Stops it where it is: no final write and no callback.
    void Kill() const;

    const std::shared_ptr<ValueTween>& State() const { return tween_; }

private:
    std::shared_ptr<ValueTween> tween_;
};

}  // namespace platform
