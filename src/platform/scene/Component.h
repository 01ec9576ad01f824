#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"

namespace platform {

class Engine;
class GameObject;

// Base of every behaviour attached to a scene object. The engine calls the hooks; a component
// overrides only those it needs. Order: OnCreate once, when the object is first active in the
// hierarchy; then OnEnable; OnStart once before the first OnUpdate; OnDisable on each
// deactivation; OnDestroy on removal (only for components that were created).
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerBegin(GameObject& /*other*/) {}
    virtual void OnTriggerStay(GameObject& /*other*/) {}
    virtual void OnTriggerEnd(GameObject& /*other*/) {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    // The press this object heard will get no release: something took the screen over mid-press.
    virtual void OnPointerCancel() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnSceneLoaded() {}
    // Named messages are not a hook: a component type declares the ones it handles next to its
    // fields (`f.Message("Name", &Type::Handler)`), and SendMessage calls those handlers.

    GameObject& Object() const { return *owner_; }
    Engine& GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, created and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool Started() const { return started_; }
    uint64_t Id() const { return id_; }

    template <class T = Component>
    Ref<T> Self() {
        return Ref<T>(dynamic_cast<T*>(this), life_);
    }

    // Runs the sequence's first step now, then resumes it once per frame until it ends, is
    // stopped, or this component's object is deactivated or removed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;  // the owning object; set on attach, never null afterwards
    std::shared_ptr<Liveness> life_ = std::make_shared<Liveness>();
    uint64_t id_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool inScene_ = false;       // listed in the scene's update order
};

}  // namespace platform
