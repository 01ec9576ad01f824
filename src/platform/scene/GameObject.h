#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace platform {

class Engine;
class Scene;

// A node of the scene graph. Objects are owned by their parent (or by the scene for roots, or
// by the template library for templates); everything else holds a Ref.
class GameObject {
public:
    static constexpr int kLayerCount = 32;

    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    // Layers outside 0..31 are refused with a log line.
    void SetLayer(int layer);
    uint64_t Id() const { return id_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Part of the running scene (not a template, not yet removed).
    bool InScene() const { return inScene_; }
    bool IsTemplate() const { return isTemplate_; }
    bool IsBeingRemoved() const { return removing_; }

    GameObject* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject& Child(size_t index) const { return *children_[index]; }
    // Finds a descendant by a path of names separated by '/': "Frame1/2". "" is this object.
    GameObject* Find(std::string_view path) const;
    // Moves this object under a new parent (nullptr: a root of its scene). With worldStays the
    // world placement is kept; otherwise the local values are.
    void SetParent(GameObject* parent, bool worldStays = true);
    bool IsDescendantOf(const GameObject& ancestor) const;
    // Takes ownership of a detached child while building a tree (loaders, copies). An object
    // already in the scene takes children through Scene::Adopt instead.
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    // Marks this tree as a stored template: never in the scene, no hooks ever run on it.
    void MarkAsTemplate();

    Transform& LocalTransform() { return transform_; }
    const Transform& LocalTransform() const { return transform_; }
    glm::vec3 LocalPosition() const { return transform_.localPosition; }
    void SetLocalPosition(const glm::vec3& p) { transform_.localPosition = p; }
    glm::quat LocalRotation() const { return transform_.localRotation; }
    void SetLocalRotation(const glm::quat& q) { transform_.localRotation = q; }
    glm::vec3 LocalEulerAngles() const { return Transform::ToEuler(transform_.localRotation); }
    void SetLocalEulerAngles(const glm::vec3& deg) { transform_.localRotation = Transform::FromEuler(deg); }
    glm::vec3 LocalScale() const { return transform_.localScale; }
    void SetLocalScale(const glm::vec3& s) { transform_.localScale = s; }

    glm::mat4 LocalToWorld() const;
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 EulerAngles() const { return Transform::ToEuler(Rotation()); }
    // The world scale, ignoring rotation skew.
    glm::vec3 LossyScale() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    void Attach(std::unique_ptr<Component> component);

    size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(size_t index) const { return *components_[index]; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // On this object or the first descendant (depth first) that has one.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }

    // Offers the named message to every component of this object: each whose registered type
    // declares a handler of that name gets it. True when at least one such handler was found.
    bool SendMessage(const std::string& name, const std::any& argument = {});

    Ref<GameObject> Self() { return Ref<GameObject>(this, life_); }
    Engine& GetEngine() const { return *engine_; }

private:
    friend class Scene;
    friend class Component;

    void RefreshActive(bool parentActive);
    void CreateAndEnable(Component& component);

    Engine* engine_;  // the engine that owns this object's world; outlives it
    std::string name_;
    uint64_t id_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true only once placed in the running scene
    bool inScene_ = false;
    bool isTemplate_ = false;
    bool removing_ = false;
    bool keepAcrossLoads_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;  // non-owning back link to the owner
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Liveness> life_ = std::make_shared<Liveness>();
};

// Shows or hides the object when it is still there; a removed one is left alone.
inline void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace platform
