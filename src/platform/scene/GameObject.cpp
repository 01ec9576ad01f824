/*
 * Implements a scene graph node: its active flag, its place in the tree, its world transform and
 * its components. World values are worked out on demand by walking up the parents, so nothing has
 * to be refreshed when an ancestor moves. Outside the running scene, changes only touch the node's
 * own data; inside it, activation, adoption and re-parenting go through Scene, which runs the
 * hooks. Hooks can change the tree, so state is tested again after them.
 */
#include "platform/scene/GameObject.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)), id_(engine.NextId()) {}

GameObject::~GameObject() {
    life_->alive = false;
    // Children and components go with their owner; they were told (OnDisable/OnDestroy) by the
    // scene before it let go of this object.
    children_.clear();
    components_.clear();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Line("Layer " + std::to_string(layer) + " is out of range 0..31 for \"" + name_ + "\"; kept " +
                  std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Templates and copies still being built only record the flag; Scene reads it when it adopts
    // them.
    if (!inScene_ || removing_) return;
    const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy_;
    const bool now = parentActive && active;
    // Under an inactive parent the result stays false, so no hook runs until the parent is
    // activated.
    if (now == activeInHierarchy_) return;
    if (now)
        engine_->GetScene().Activate(*this);
    else
        engine_->GetScene().Deactivate(*this);
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty and "." segments stay on the current node, so "A//B" and "A/./B" both find what
        // "A/B" finds.
        if (segment.empty() || segment == ".") continue;
        const GameObject* next = nullptr;
        // The first child with the name is taken and the search never backs up to try a namesake.
        for (const auto& child : current->children_)
            if (child->name_ == segment) {
                next = child.get();
                break;
            }
        current = next;
    }
    return const_cast<GameObject*>(current);
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject& ref = *child;
    // A live parent needs the child registered and perhaps activated, which the plain linking
    // below does not do.
    if (inScene_) return engine_->GetScene().Adopt(std::move(child), this);
    child->parent_ = this;
    child->isTemplate_ = isTemplate_;
    children_.push_back(std::move(child));
    return ref;
}

void GameObject::MarkAsTemplate() {
    isTemplate_ = true;
    for (auto& child : children_) child->MarkAsTemplate();
}

void GameObject::SetParent(GameObject* parent, bool worldStays) {
    if (parent == parent_) return;
    if (!inScene_ || removing_ || (parent != nullptr && (!parent->inScene_ || parent->removing_))) {
        Log::Line("Cannot move \"" + name_ + "\": only objects of the running scene can change parents");
        return;
    }
    if (parent == this || (parent != nullptr && parent->IsDescendantOf(*this))) {
        Log::Line("Cannot move \"" + name_ + "\" under its own descendant");
        return;
    }
    // Read before Detach, which clears parent_ and with it the basis of these world values.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();
    Scene& scene = engine_->GetScene();
    std::unique_ptr<GameObject> self = scene.Detach(*this);
    scene.Place(std::move(self), parent);
    if (worldStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 ps = parent != nullptr ? parent->LossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
        // parent's scale is 0 the division is skipped and the world value is stored.
        for (int i = 0; i < 3; ++i) transform_.localScale[i] = ps[i] != 0.0f ? worldScale[i] / ps[i] : worldScale[i];
    }
    // Hooks run only if the move changes the effective state; going from one active parent to
    // another triggers none.
    const bool now = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (now && !activeInHierarchy_)
        scene.Activate(*this);
    else if (!now && activeInHierarchy_)
        scene.Deactivate(*this);
}

// Recurses to the root on each call, so the cost grows with depth; the parent's matrix goes on the
// left because it applies last.
glm::mat4 GameObject::LocalToWorld() const {
    const glm::mat4 local = transform_.LocalMatrix();
    return parent_ != nullptr ? parent_->LocalToWorld() * local : local;
}

glm::vec3 GameObject::Position() const {
    if (parent_ == nullptr) return transform_.localPosition;
    return glm::vec3(parent_->LocalToWorld() * glm::vec4(transform_.localPosition, 1.0f));
}

void GameObject::SetPosition(const glm::vec3& world) {
    if (parent_ == nullptr) {
        transform_.localPosition = world;
        return;
    }
    transform_.localPosition = glm::vec3(glm::inverse(parent_->LocalToWorld()) * glm::vec4(world, 1.0f));
}

glm::quat GameObject::Rotation() const {
    return parent_ != nullptr ? parent_->Rotation() * transform_.localRotation : transform_.localRotation;
}

void GameObject::SetRotation(const glm::quat& world) {
    // Rotation() is parent times local, so the local part is the parent's inverse times the wanted
    // world rotation.
    transform_.localRotation = parent_ != nullptr ? glm::inverse(parent_->Rotation()) * world : world;
}

glm::vec3 GameObject::LossyScale() const {
    return parent_ != nullptr ? parent_->LossyScale() * transform_.localScale : transform_.localScale;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Owner and id are set before anything below can run a hook, since hooks reach the object and
    // the engine through owner_.
    c.owner_ = this;
    c.id_ = engine_->NextId();
    components_.push_back(std::move(component));
    if (inScene_) engine_->GetScene().Register(c);
    if (activeInHierarchy_) CreateAndEnable(c);
}

void GameObject::CreateAndEnable(Component& c) {
    if (!activeInHierarchy_) return;
    if (!c.created_) {
        // Set before the call, so OnCreate cannot run twice if it causes another activation.
        c.created_ = true;
        c.OnCreate();
    }
    // OnCreate may have disabled the component, deactivated the object or already led to OnEnable,
    // so all three are tested afresh.
    if (activeInHierarchy_ && c.enabled_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
    }
}

bool GameObject::SendMessage(const std::string& name, const std::any& argument) {
    const Ref<GameObject> self = Self();
    const ComponentRegistry& registry = engine_->Registry();
    bool handled = false;
    // The size is read on each turn, so a component added by a handler is offered the message too;
    // the handle ends the loop once a handler removes this object.
    for (size_t i = 0; i < components_.size() && self; ++i) {
        Ref<Component> c = components_[i]->Self();
        if (c && registry.Deliver(*c, name, argument)) handled = true;
    }
    return handled;
}

}  // namespace platform
