#pragma once

#include "platform/scene/Ref.h"

namespace platform {

// The registration every scene-wide manager uses: the first live instance wins; a later one does
// not replace it; an instance whose object has been removed counts as none.
template <class T>
class InstanceSlot {
public:
    // Registers when the slot holds no live instance. Returns whether `candidate` now holds it.
    bool Register(T& candidate) {
        if (!ref_) ref_ = candidate.template Self<T>();
        return ref_.Get() == &candidate;
    }
    // Takes the slot whatever it held (for the few managers where the newest one wins).
    void Replace(T& candidate) { ref_ = candidate.template Self<T>(); }
    // Empties the slot if `owner` holds it.
    void Clear(const T& owner) {
        if (ref_.Get() == &owner) ref_.Reset();
    }
    void Clear() { ref_.Reset(); }

    T* Get() const { return ref_.Get(); }
    T* operator->() const { return ref_.Get(); }
    explicit operator bool() const { return static_cast<bool>(ref_); }
    const Ref<T>& AsRef() const { return ref_; }

private:
    Ref<T> ref_;
};

}  // namespace platform
