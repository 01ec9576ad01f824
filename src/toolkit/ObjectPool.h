#pragma once

#include <random>
#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

// Keeps inactive copies of its templates under its own object and hands them out again instead
// of making new ones. A copy is free while its own active flag is off; whoever takes one
// activates it and the copy switches itself off when done, which returns it to the pool.
class ObjectPool : public platform::Component {
public:
    std::vector<platform::TemplateRef> prefabs;
    int noOfPreloadObjects = 20;
    // Every tracked copy, in creation order.
    std::vector<platform::Ref<platform::GameObject>> list;
    bool autoPreload = true;

    void OnCreate() override;

    // Starts tracking afresh and makes noOfPreloadObjects copies of each template, in order.
    // Copies tracked before are dropped from tracking, not destroyed.
    void PreloadObjects();

    // A free copy of the template, or a new one; returned inactive for the caller to activate.
    // Empty (with a log line) when no copy can be made.
    platform::Ref<platform::GameObject> Pool(const platform::TemplateRef& templ);
    platform::Ref<platform::GameObject> Pool(int prefabIndex);
    platform::Ref<platform::GameObject> PoolRandomly();
    platform::Ref<platform::GameObject> PoolFirstPrefab();
    // prefabs[0], or an empty template when there is none.
    platform::TemplateRef firstPrefab() const;

    // Stops tracking obj and removes it from the scene.
    void DestroyObject(const platform::Ref<platform::GameObject>& obj);
    // Stops tracking obj; it stays where it is.
    void Remove(const platform::Ref<platform::GameObject>& obj);
    // Removes every tracked copy from the scene and forgets them all.
    void DestroyObjects();

    static void Fields(platform::FieldList<ObjectPool>& f);

private:
    platform::Ref<platform::GameObject> Create(const platform::TemplateRef& templ);
    void Untrack(const platform::Ref<platform::GameObject>& obj);

    int count = 0;  // always list.size() once a pool operation returns
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace game
