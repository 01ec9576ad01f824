/*
 * Plays one clip at a time on an object. SetTrigger only records a request; OnUpdate starts it in
 * a later frame through Begin, which copies the clip and applies its first pose, and further
 * updates advance the elapsed time and apply samples. OnStart skips the request and begins the
 * default clip directly.
 */
#include "platform/fx/Animator.h"

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/render/Tintable.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace platform {

const AnimationClip* Animator::Find(const std::string& name) {
    for (const AnimationClip& clip : clips)
        if (clip.trigger == name) return &clip;
    // insert reports whether the name is new, which limits the log to one line per name.
    if (reported_.insert(name).second)
        Log::Line("Animator on \"" + Object().Name() + "\" has no clip for the trigger \"" + name + "\"");
    return nullptr;
}

void Animator::SetTrigger(const std::string& name) {
    if (Find(name) == nullptr) return;
    // A second trigger before the next update replaces the first.
    pending_ = name;
    pendingFrame_ = GetEngine().GetTime().FrameCount();
}

void Animator::Begin(const AnimationClip& clip) {
    running_ = clip;
    current_ = clip.trigger;
    elapsed_ = 0.0;
    startFrame_ = GetEngine().GetTime().FrameCount();
    // A clip of practically no length never plays: its end values are applied at once.
    playing_ = running_->duration > static_cast<float>(Time::kEpsilon);
    Apply(running_->Sample(playing_ ? 0.0f : running_->duration));
}

void Animator::Apply(const AnimationClip::Pose& pose) {
    GameObject& object = Object();
    if (pose.scale) object.SetLocalScale(*pose.scale);
    if (pose.position) object.SetLocalPosition(*pose.position);
    if (!pose.alpha) return;
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* tint = dynamic_cast<Tintable*>(&object.ComponentAt(i))) {
            Color color = tint->GetColor();
            color.a = *pose.alpha;
            tint->SetColor(color);
        }
}

void Animator::OnStart() {
    if (defaultTrigger.empty()) return;
    if (const AnimationClip* clip = Find(defaultTrigger)) Begin(*clip);
}

void Animator::OnUpdate() {
    const uint64_t frame = GetEngine().GetTime().FrameCount();
    if (pending_ && pendingFrame_ < frame) {
        // Looked up again here because the clip list may have changed since the request. If the
        // clip is gone, the running one carries on below.
        const std::string name = std::move(*pending_);
        pending_.reset();
        if (const AnimationClip* clip = Find(name)) {
            Begin(*clip);
            return;
        }
    }
    // The starting frame's delta belongs to time before the clip began, so it is not added.
    if (!playing_ || startFrame_ == frame) return;
    elapsed_ += GetEngine().GetTime().DeltaTime();
    if (elapsed_ + Time::kEpsilon >= running_->duration) {
        playing_ = false;
        Apply(running_->Sample(running_->duration));
        return;
    }
    Apply(running_->Sample(static_cast<float>(elapsed_)));
}

void Animator::Fields(FieldList<Animator>& f) {
    f.Add("clips", &Animator::clips).Add("defaultTrigger", &Animator::defaultTrigger);
}

}  // namespace platform
