#pragma once

#include <cstddef>
#include <memory>
#include <source_location>
#include <type_traits>

namespace platform {

// Shared between an engine-owned object and every handle to it; cleared when the object goes.
struct Liveness {
    bool alive = true;
};

// Reached through an empty handle: says which handle type and stops the program, in every build,
// instead of running on through a null or freed target.
[[noreturn]] void FailEmptyRefAccess(const char* where);

// A handle to a scene object or a component. It never owns its target and reads empty once the
// target has been removed, so a component may keep one across frames safely.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, std::shared_ptr<const Liveness> life) : ptr_(target), life_(std::move(life)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.Get()), life_(other.Life()) {}

    T* Get() const { return (ptr_ != nullptr && life_ && life_->alive) ? ptr_ : nullptr; }
    // Going through an empty handle is a fault in the caller: test it (or use Get()) first.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // Two handles are equal when they name the same live target, or are both empty.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    template <class U>
    Ref<U> As() const {
        if (U* cast = dynamic_cast<U*>(Get())) return Ref<U>(cast, life_);
        return {};
    }

    const std::shared_ptr<const Liveness>& Life() const { return life_; }

private:
    T* Checked(std::source_location where = std::source_location::current()) const {
        T* target = Get();
        if (target == nullptr) FailEmptyRefAccess(where.function_name());
        return target;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<const Liveness> life_;
};

}  // namespace platform
