/*
 * Owns the root objects and drives the life of everything below them: adoption, activation,
 * per-frame updates, removal and copying. A new tree is placed, marked as in the scene, which
 * lists its components in order_, and then activated, which runs their hooks. Removal works the
 * other way and parks the memory in graveyard_ until ProcessRemovals or the destructor frees it.
 * Hooks may add, move or remove objects at nearly any step, so loops use indexes or lists of
 * handles and test the state again after each call.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/TemplateRef.h"
#include "platform/log/Log.h"

namespace platform {

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() {
    // Everything goes, kept objects included; hooks still see a whole engine.
    while (!roots_.empty()) Remove(*roots_.back());
    // Remove only parked the trees in graveyard_; their memory is freed here.
    removals_.clear();
    graveyard_.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    return Adopt(std::make_unique<GameObject>(engine_, std::move(name)), parent);
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> root, GameObject* parent) {
    // An object cannot join a parent that is outside the scene or going away, so it becomes a root
    // instead.
    if (parent != nullptr && (!parent->inScene_ || parent->removing_)) parent = nullptr;
    GameObject& object = *Place(std::move(root), parent);
    object.isTemplate_ = false;
    // Comes before activation, because SetActive and SetParent called from a hook need inScene_ to
    // be set.
    MarkInScene(object, true);
    const bool parentActive = parent == nullptr || parent->activeInHierarchy_;
    if (parentActive && object.activeSelf_) Activate(object);
    return object;
}

// All roots are placed and registered before the first hook runs, so a hook in the first root can
// already find objects under the last one.
void Scene::AdoptRoots(std::vector<std::unique_ptr<GameObject>> roots) {
    std::vector<Ref<GameObject>> placed;
    for (auto& root : roots) {
        GameObject* object = Place(std::move(root), nullptr);
        MarkInScene(*object, true);
        placed.push_back(object->Self());
    }
    // A hook of an earlier root may have removed, hidden or already activated this one.
    for (auto& object : placed)
        if (object && object->activeSelf_ && !object->activeInHierarchy_) Activate(*object);
}

GameObject* Scene::Place(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject* raw = object.get();
    raw->parent_ = parent;
    if (parent != nullptr)
        parent->children_.push_back(std::move(object));
    else
        roots_.push_back(std::move(object));
    return raw;
}

// Hands ownership to the caller and clears the parent link, but leaves the scene and active flags
// as they were; SetParent relies on that to compare the state before and after a move. Gives
// nullptr if the owner's list does not hold the object.
std::unique_ptr<GameObject> Scene::Detach(GameObject& object) {
    auto& list = object.parent_ != nullptr ? object.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Scene::MarkInScene(GameObject& object, bool inScene) {
    object.inScene_ = inScene;
    object.isTemplate_ = false;
    // A node's components are listed before those of its children, which sets their update order;
    // the test keeps a component from being listed twice.
    for (auto& c : object.components_)
        if (inScene && !c->inScene_) Register(*c);
    for (auto& child : object.children_) MarkInScene(*child, inScene);
}

void Scene::Register(Component& component) {
    component.inScene_ = true;
    order_.push_back(&component);
}

void Scene::Unregister(Component& component) {
    if (!component.inScene_) return;
    component.inScene_ = false;
    auto it = std::find(order_.begin(), order_.end(), &component);
    // The slot is emptied rather than erased, so the indexes of an update loop in progress stay
    // valid. ProcessRemovals closes the holes later.
    if (it != order_.end()) {
        *it = nullptr;
        ++orderHoles_;
    }
}

void Scene::Activate(GameObject& object) {
    // Hooks may change the tree under us, so every step re-checks what it stands on.
    const Ref<GameObject> self = object.Self();
    // Must be set before the loop, as CreateAndEnable does nothing on an inactive object.
    object.activeInHierarchy_ = true;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (!self || !object.activeInHierarchy_) return;
        object.CreateAndEnable(*object.components_[i]);
    }
    // Hooks may edit children_ while it is being walked, so the loop goes over handles taken
    // beforehand. A child added meanwhile is activated by its own Adopt call.
    std::vector<Ref<GameObject>> children;
    children.reserve(object.children_.size());
    for (auto& child : object.children_) children.push_back(child->Self());
    for (auto& child : children) {
        if (!self || !object.activeInHierarchy_) return;
        if (child && child->parent_ == &object && child->activeSelf_ && !child->activeInHierarchy_) Activate(*child);
    }
}

void Scene::Deactivate(GameObject& object) {
    const Ref<GameObject> self = object.Self();
    object.activeInHierarchy_ = false;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (!self) return;
        Component& c = *object.components_[i];
        // Done for disabled components too, since SetEnabled(false) leaves their sequences
        // running.
        engine_.Sequences().StopAllOf(c);
        if (c.enableCalled_) {
            c.enableCalled_ = false;
            c.OnDisable();
        }
    }
    std::vector<Ref<GameObject>> children;
    for (auto& child : object.children_) children.push_back(child->Self());
    for (auto& child : children) {
        if (!self || object.activeInHierarchy_) return;
        if (child && child->parent_ == &object && child->activeInHierarchy_) Deactivate(*child);
    }
}

// Works in stages over the whole tree: mark, deactivate, call OnDestroy, and only then empty the
// handles. A second call on the same object, for instance from its own OnDestroy, returns at once.
void Scene::Remove(GameObject& object) {
    if (object.removing_ || !object.inScene_) return;
    // Mark the whole tree first so that hooks cannot re-parent or re-activate parts of it.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->removing_ = true;
        tree.push_back(o);
        // Pushed in reverse so that the stack yields children in their listed order, parents
        // first.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    if (object.activeInHierarchy_) Deactivate(object);
    for (GameObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            engine_.Sequences().StopAllOf(c);
            if (c.created_) c.OnDestroy();
        }
    }
    // A separate pass, so that during OnDestroy handles to other parts of the tree still work.
    // Sequences are stopped once more because an OnDestroy may have started some.
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            engine_.Sequences().StopAllOf(*c);
            c->life_->alive = false;
            Unregister(*c);
        }
        o->life_->alive = false;
        o->inScene_ = false;
    }
    // The memory stays until the end of the frame: a hook further up the stack may still be
    // running on one of these objects.
    if (std::unique_ptr<GameObject> owned = Detach(object)) graveyard_.push_back(std::move(owned));
}

// Only queues the removal; ProcessRemovals carries it out. The object stays live and active until
// then, and queuing it twice does no harm because the second entry finds an empty handle.
void Scene::Destroy(GameObject& object, float delaySeconds) {
    if (!object.inScene_ || object.removing_) return;
    const Time& time = engine_.GetTime();
    removals_.push_back({object.Self(), time.FrameCount(), time.TimeSinceStart(), delaySeconds});
}

void Scene::DestroyImmediate(GameObject& object) { Remove(object); }

void Scene::KeepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_ != nullptr) root = root->parent_;
    if (root != &object) Log::Line("\"" + object.name_ + "\" is not a root object; its root \"" + root->name_ + "\" is kept instead");
    root->keepAcrossLoads_ = true;
}

void Scene::ProcessRemovals() {
    const Time& time = engine_.GetTime();
    for (size_t i = 0; i < removals_.size(); ++i) {
        // Copied, because the hooks run by Remove may call Destroy and make removals_ reallocate.
        // Entries they add are reached by this same loop.
        const PendingRemoval r = removals_[i];
        if (!r.object) continue;
        // Without a delay the object goes in this pass. With a delay of 0.5 queued at 10.0 seconds
        // it goes once the clock reads 10.5, less the epsilon, and never in the frame that queued
        // it.
        const bool due = r.delay <= 0.0f ||
                         (time.FrameCount() > r.frame &&
                          time.TimeSinceStart() - r.start + Time::kEpsilon >= static_cast<double>(r.delay));
        if (due) Remove(*r.object);
    }
    // Drops the entries just carried out as well as those whose object went some other way.
    std::erase_if(removals_, [](const PendingRemoval& r) { return !r.object; });
    graveyard_.clear();
    // Closing the holes costs a pass over the list, so it waits until there are more than 64 and
    // they fill over half of it: 100 slots need 65 holes, 200 slots need 101.
    if (orderHoles_ > 64 && orderHoles_ * 2 > order_.size()) {
        std::erase(order_, nullptr);
        orderHoles_ = 0;
    }
}

void Scene::ClearForLoad() {
    // Collected first because Remove takes roots out of roots_; handles, because one root's hooks
    // may remove another.
    std::vector<Ref<GameObject>> doomed;
    for (auto& root : roots_)
        if (!root->keepAcrossLoads_) doomed.push_back(root->Self());
    for (auto& r : doomed)
        if (r) Remove(*r);
}

void Scene::StartAndUpdate() {
    // Fixed at entry, so components registered by a hook during this call wait for the next one.
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = order_[i];
        if (c != nullptr && !c->started_ && c->IsActiveAndEnabled()) {
            c->started_ = true;
            c->OnStart();
        }
    }
    // A second loop, so every OnStart of this call comes before the first OnUpdate. A component
    // enabled only now has started_ false and is passed over until the next call.
    for (size_t i = 0; i < n; ++i) {
        Component* c = order_[i];
        if (c != nullptr && c->started_ && c->IsActiveAndEnabled()) c->OnUpdate();
    }
}

void Scene::NotifyAll(void (Component::*hook)()) {
    ForEachActive([hook](Component& c) { (c.*hook)(); });
}

// Emptied slots still count in the list's size, so they are taken off.
size_t Scene::ComponentCount() const { return order_.size() - orderHoles_; }

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name_ != first) continue;
        if (slash == std::string_view::npos) return root.get();
        // If the rest of the path is missing under this root, the search goes on with the next
        // root of the same name. Inactive objects are found too.
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Lists inactive objects as well, depth first with each parent ahead of its children. Handles let
// the caller change the scene while walking the result.
std::vector<Ref<GameObject>> Scene::AllObjects() const {
    std::vector<Ref<GameObject>> out;
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        out.push_back(o->Self());
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

// ---- copies ------------------------------------------------------------------------------------

namespace {

// A component pair whose fields are still to be copied once the whole tree exists.
struct CopyJob {
    const Component* from;
    Component* to;
    const ComponentType* type;
};

// Builds the bare tree recursively and records each source and its copy in the map. No hooks run,
// since the copy is outside the scene until it is adopted.
std::unique_ptr<GameObject> CopyNode(Engine& engine, const GameObject& source, CopyMap& map, std::vector<CopyJob>& jobs) {
    auto copy = std::make_unique<GameObject>(engine, source.Name());
    copy->SetLayer(source.Layer());
    copy->SetActive(source.ActiveSelf());
    copy->LocalTransform() = source.LocalTransform();
    map.objects[&source] = copy.get();
    for (size_t i = 0; i < source.ComponentCount(); ++i) {
        const Component& from = source.ComponentAt(i);
        const ComponentType* type = engine.Registry().Find(from);
        if (type == nullptr) {
            Log::Line("Cannot copy a component of an unregistered type on \"" + source.Name() + "\"; left out of the copy");
            continue;
        }
        std::unique_ptr<Component> to = type->factory();
        // With no owner yet, this only stores the flag.
        to->SetEnabled(from.Enabled());
        Component* raw = to.get();
        copy->Attach(std::move(to));
        map.components[&from] = raw;
        jobs.push_back({&from, raw, type});
    }
    for (size_t i = 0; i < source.ChildCount(); ++i) copy->AddChild(CopyNode(engine, source.Child(i), map, jobs));
    return copy;
}

}  // namespace

std::unique_ptr<GameObject> Scene::CopyTree(const GameObject& source) {
    CopyMap map;
    std::vector<CopyJob> jobs;
    std::unique_ptr<GameObject> copy = CopyNode(engine_, source, map, jobs);
    // Runs after every node has been built, so the map given to Copy is complete even for a field
    // that refers to an object later in the tree.
    for (const CopyJob& job : jobs)
        for (const auto& field : job.type->fields) field->Copy(*job.from, *job.to, map);
    return copy;
}

// Under a given parent the copy keeps the source's local placement. As a root it takes the world
// values: a source at local x 2 under an unrotated, unscaled parent at x 5 lands at x 7.
GameObject* Scene::Clone(const GameObject& source, GameObject* parent) {
    std::unique_ptr<GameObject> copy = CopyTree(source);
    copy->SetName(source.Name() + "(Clone)");
    if (parent == nullptr) {
        // A root copy lands where the source is seen.
        copy->SetLocalPosition(source.Position());
        copy->SetLocalRotation(source.Rotation());
        copy->SetLocalScale(source.LossyScale());
    }
    return &Adopt(std::move(copy), parent);
}

GameObject* Scene::Instantiate(const TemplateRef& templ, GameObject* parent) {
    if (!templ) {
        Log::Line("Cannot instantiate an empty template");
        return nullptr;
    }
    std::unique_ptr<GameObject> copy = CopyTree(*templ.root);
    copy->SetName(templ.root->Name() + "(Clone)");
    return &Adopt(std::move(copy), parent);
}

GameObject* Scene::Instantiate(const TemplateRef& templ, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
    if (!templ) {
        Log::Line("Cannot instantiate an empty template");
        return nullptr;
    }
    std::unique_ptr<GameObject> copy = CopyTree(*templ.root);
    copy->SetName(templ.root->Name() + "(Clone)");
    // Settled before the placement below, since local values worked out against a parent that
    // Adopt then refused would put the object elsewhere.
    if (parent != nullptr && (!parent->InScene() || parent->IsBeingRemoved())) parent = nullptr;
    // Place before activation so that OnCreate already sees the requested world placement.
    GameObject* raw = Place(std::move(copy), parent);
    raw->SetPosition(position);
    raw->SetRotation(rotation);
    // Placed only to give SetPosition and SetRotation a parent to convert against. The local
    // values survive Detach, and Adopt with the same parent restores the same world placement
    // before running hooks.
    std::unique_ptr<GameObject> owned = Detach(*raw);
    return &Adopt(std::move(owned), parent);
}

}  // namespace platform

