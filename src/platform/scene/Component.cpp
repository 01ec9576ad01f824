/*
 * Turns a component's enabled flag into paired OnEnable and OnDisable calls, and passes its
 * sequences to the engine's runner under this component as owner.
 */
#include "platform/scene/Component.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace platform {

Component::~Component() { life_->alive = false; }

Engine& Component::GetEngine() const { return owner_->GetEngine(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Only the flag is stored here; GameObject::CreateAndEnable reads it on activation.
    if (owner_ == nullptr || !owner_->ActiveInHierarchy() || !created_) return;
    // Disabling a component leaves its timed sequences running; only its object's state stops them.
    if (enabled && !enableCalled_) {
        // Set before the hook, so a SetEnabled(false) made inside OnEnable still gets its
        // OnDisable.
        enableCalled_ = true;
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && created_ && owner_ != nullptr && owner_->ActiveInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    return GetEngine().Sequences().Start(*this, std::move(sequence));
}

void Component::StopAllSequences() { GetEngine().Sequences().StopAllOf(*this); }

}  // namespace platform
