#pragma once

#include <functional>
#include <memory>

#include "platform/tween/TweenHandle.h"

namespace platform {

class TweenChain;

// Tweens that play one after another, made by Tweens::Sequence(). Copies share the sequence;
// an empty handle reads as not playing and ignores every call.
//   tweens.Sequence().Append(tweens.MoveLocalXTo(obj, -9, 0.1f)).Append(...).OnComplete(...);
class TweenSequence {
public:
    TweenSequence() = default;
    explicit TweenSequence(std::shared_ptr<TweenChain> chain) : chain_(std::move(chain)) {}

    // Takes over a tween made this frame (or since the last one) that has not moved yet. It waits
    // for its turn and reads its start value then. A tween that cannot join is left as it was
    // and the reason is logged.
    TweenSequence Append(const TweenHandle& step) const;
    // Called once, in the frame the last step ends (after that step's own callback).
    TweenSequence OnComplete(std::function<void()> callback) const;

    bool IsPlaying() const;
    // Stops the sequence and kills its remaining steps; nothing is completed or called back.
    void Kill() const;

    const std::shared_ptr<TweenChain>& State() const { return chain_; }

private:
    std::shared_ptr<TweenChain> chain_;
};

}  // namespace platform
