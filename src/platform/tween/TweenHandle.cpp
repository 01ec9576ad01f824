/*
 * Passes calls on to the shared ValueTween behind a null check. The setters can be const because
 * they change that tween, not the handle's pointer.
 */
#include "platform/tween/TweenHandle.h"

#include <utility>

#include "platform/tween/ValueTween.h"

namespace platform {

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (tween_) tween_->SetEase(ease);
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (tween_) tween_->SetOnComplete(std::move(callback));
    return *this;
}

bool TweenHandle::IsPlaying() const { return tween_ && tween_->IsPlaying(); }

void TweenHandle::Kill() const {
    if (tween_) tween_->Kill();
}

}  // namespace platform
