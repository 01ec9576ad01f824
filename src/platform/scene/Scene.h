#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {

class Engine;
class ComponentRegistry;
struct TemplateRef;

// The running scene: its root objects, the order in which components are updated, and removals.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object, a root or under parent. Components added to it later are created at
    // once if it is active in the hierarchy.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    // Puts a fully built tree (made by the data loader or a copy) into the scene under parent and
    // runs OnCreate/OnEnable for the parts that are active in the hierarchy.
    GameObject& Adopt(std::unique_ptr<GameObject> root, GameObject* parent);
    // Puts several roots in at once (a loaded scene): all are in place before any hook runs, so
    // an OnCreate can find every object of the scene.
    void AdoptRoots(std::vector<std::unique_ptr<GameObject>> roots);

    // Deep copies. References inside the copied tree are remapped to the copies; references to
    // objects outside it are kept. The copy's default name is the source's name + "(Clone)".
    GameObject* Instantiate(const TemplateRef& templ, const glm::vec3& position,
                            const glm::quat& rotation = glm::quat(1, 0, 0, 0), GameObject* parent = nullptr);
    GameObject* Instantiate(const TemplateRef& templ, GameObject* parent = nullptr);
    GameObject* Clone(const GameObject& source, GameObject* parent = nullptr);
    // Copies a tree without placing it anywhere (no hooks run).
    std::unique_ptr<GameObject> CopyTree(const GameObject& source);

    // Removal at the end of the current frame, or after the given seconds of game time.
    void Destroy(GameObject& object, float delaySeconds = 0.0f);
    // Removal now: OnDisable and OnDestroy run at once; memory is freed at the end of the frame.
    void DestroyImmediate(GameObject& object);

    // Roots so marked survive scene loads.
    void KeepAcrossLoads(GameObject& object);

    size_t RootCount() const { return roots_.size(); }
    GameObject& Root(size_t index) const { return *roots_[index]; }
    // The first root with this name, or a path "Root/Child/..." from the roots.
    GameObject* Find(std::string_view path) const;
    // Every live object of the scene, depth first in root order (a snapshot).
    std::vector<Ref<GameObject>> AllObjects() const;

    // Frame passes, called by the engine.
    void StartAndUpdate();
    void ProcessRemovals();        // due Destroy requests, then frees removed memory
    void ClearForLoad();           // removes everything not kept across loads
    void NotifyAll(void (Component::*hook)());  // a hook on every active, enabled component
    template <class F>
    void ForEachActive(F&& f) {
        const size_t n = order_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = order_[i];
            if (c != nullptr && c->IsActiveAndEnabled()) f(*c);
        }
    }

    size_t ComponentCount() const;

private:
    friend class GameObject;

    struct PendingRemoval {
        Ref<GameObject> object;
        uint64_t frame;   // the frame of the request
        double start;
        float delay;
    };

    void Register(Component& component);
    void Unregister(Component& component);
    void Activate(GameObject& root);
    void Deactivate(GameObject& root);
    void Remove(GameObject& object);
    void MarkInScene(GameObject& object, bool inScene);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    GameObject* Place(std::unique_ptr<GameObject> object, GameObject* parent);

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> order_;  // every component in the scene, in the order it arrived
    size_t orderHoles_ = 0;
    std::vector<PendingRemoval> removals_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;  // removed, freed at the end of the frame
};

}  // namespace platform
