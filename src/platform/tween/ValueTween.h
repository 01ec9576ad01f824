#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {

class GameObject;

// One value moving from where it was to a target over a duration. Every kind of tween (scale,
// positions, one axis, a plain float) is this record with a reader and a writer; single values
// travel in x.
class ValueTween final : public Tween {
public:
    using Reader = std::function<glm::vec3()>;
    using Writer = std::function<void(const glm::vec3&)>;

    // With an owner, the tween dies silently once the owner is removed, and read and write are
    // only called while it is alive. Without one (hasOwner false) it lives until done or killed.
    ValueTween(Ref<GameObject> owner, bool hasOwner, Reader read, Writer write, const glm::vec3& to,
               float duration);

    void SetEase(Ease ease) { ease_ = ease; }

    // Reads the start value again and rewinds: a sequence step whose turn has come.
    void Restart();
    // How far past its end it went in the frame it completed; may be a hair below zero.
    double Overflow() const { return elapsed_ - static_cast<double>(duration_); }
    // Counts time without writing: the part of a frame left over by the step before.
    void Carry(double seconds) { elapsed_ += seconds; }
    // Whether the time counted so far reaches the end.
    bool Due() const { return elapsed_ + kEpsilon >= static_cast<double>(duration_); }

    bool OwnedBy(const GameObject& object) const;
    int KillOn(const GameObject& object) override;

    void Dispose() override;

protected:
    bool TargetAlive() const override { return !hasOwner_ || static_cast<bool>(owner_); }
    void Run(double seconds) override;

private:
    void ReadStart();

    Ref<GameObject> owner_;
    bool hasOwner_;
    Reader read_;
    Writer write_;
    glm::vec3 start_{0.0f};
    glm::vec3 end_;
    float duration_;
    double elapsed_ = 0.0;
    Ease ease_ = Ease::Default;
};

}  // namespace platform
