/*
 * Passes calls on to the shared TweenChain, which checks the steps and runs them in order.
 */
#include "platform/tween/TweenSequence.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/tween/TweenChain.h"

namespace platform {

TweenSequence TweenSequence::Append(const TweenHandle& step) const {
    if (chain_) {
        // An empty step handle arrives as a null pointer, which the chain logs and refuses; the
        // chained calls go on either way.
        chain_->Append(step.State());
    } else {
        Log::Line("Tweens: cannot append to an empty sequence handle; make one with Tweens::Sequence()");
    }
    return *this;
}

TweenSequence TweenSequence::OnComplete(std::function<void()> callback) const {
    if (chain_) chain_->SetOnComplete(std::move(callback));
    return *this;
}

bool TweenSequence::IsPlaying() const { return chain_ && chain_->IsPlaying(); }

void TweenSequence::Kill() const {
    if (chain_) chain_->Kill();
}

}  // namespace platform
