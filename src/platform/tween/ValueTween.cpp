#include "platform/tween/ValueTween.h"

#include <algorithm>
#include <utility>

#include "platform/scene/GameObject.h"

namespace platform {

ValueTween::ValueTween(Ref<GameObject> owner, bool hasOwner, Reader read, Writer write, const glm::vec3& to,
                       float duration)
    : owner_(std::move(owner)),
      hasOwner_(hasOwner),
      read_(std::move(read)),
      write_(std::move(write)),
      end_(to),
      // NaN and negative durations behave like zero: the end value at the first frame.
      duration_(duration > 0.0f ? duration : 0.0f) {
    ReadStart();
}

void ValueTween::ReadStart() {
    if (IsPlaying() && read_) start_ = read_();
}

void ValueTween::Restart() {
    elapsed_ = 0.0;
    ReadStart();
}

bool ValueTween::OwnedBy(const GameObject& object) const {
    return hasOwner_ && owner_.Get() == &object;
}

int ValueTween::KillOn(const GameObject& object) {
    if (!IsPlaying() || !OwnedBy(object)) return 0;
    Kill();
    return 1;
}

void ValueTween::Dispose() {
    Tween::Dispose();
    read_ = nullptr;
    write_ = nullptr;
}

void ValueTween::Run(double seconds) {
    if (!TargetAlive()) {
        SetStatus(Status::Gone);
        return;
    }
    elapsed_ += seconds;
    if (Due()) {
        write_(end_);
        // The writer may have killed this tween or removed its target; either way it ends here
        // without a callback.
        if (!TargetAlive()) {
            SetStatus(Status::Gone);
            return;
        }
        Complete();
        return;
    }
    const double linear = std::clamp(elapsed_ / static_cast<double>(duration_), 0.0, 1.0);
    const float k = Evaluate(ease_, static_cast<float>(linear));
    write_(start_ + (end_ - start_) * k);
}

}  // namespace platform
