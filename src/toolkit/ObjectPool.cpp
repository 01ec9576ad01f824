/*
 * Lends out inactive copies of templates and makes a new one only when no free copy is tracked.
 * The index, random and first-prefab requests settle on one template and pass it to Pool(templ),
 * which scans the list and falls back on Create. Copies are recognised by name alone, so the name
 * Create gives them is what makes them reusable. The count bounds that scan and is refreshed
 * wherever the methods here change the list.
 */
#include "toolkit/ObjectPool.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace game {

void ObjectPool::OnCreate() {
    // A list set in the scene data is tracked as it is.
    count = static_cast<int>(list.size());
    // Preloading clears the list first, so one set in the scene data stays tracked only while
    // autoPreload is off.
    if (autoPreload) PreloadObjects();
}

void ObjectPool::PreloadObjects() {
    list.clear();
    count = 0;
    // Two templates with noOfPreloadObjects at 20 give 40 copies, the first template's 20 in
    // front; zero or less gives none.
    for (const platform::TemplateRef& templ : prefabs)
        for (int i = 0; i < noOfPreloadObjects; ++i) Create(templ);
}

platform::Ref<platform::GameObject> ObjectPool::Pool(const platform::TemplateRef& templ) {
    if (!templ) {
        platform::Log::Line("ObjectPool on \"" + Object().Name() + "\": asked for an empty template");
        return {};
    }
    // Templates that share a name also share their free copies.
    const std::string& name = templ.Name();
    // Nothing marks a copy as taken: until the caller activates it, another request for the same
    // name returns the same copy.
    for (int i = 0; i < count; ++i) {
        platform::GameObject* copy = list[static_cast<size_t>(i)].Get();
        // A copy removed by other code reads empty; it is passed over rather than handed out.
        if (copy != nullptr && !copy->ActiveSelf() && copy->Name() == name) return copy->Self();
    }
    return Create(templ);
}

platform::Ref<platform::GameObject> ObjectPool::Pool(int prefabIndex) {
    if (prefabIndex < 0 || prefabIndex >= static_cast<int>(prefabs.size())) {
        platform::Log::Line("ObjectPool on \"" + Object().Name() + "\": no template at index " +
                            std::to_string(prefabIndex) + " (it has " + std::to_string(prefabs.size()) + ")");
        return {};
    }
    return Pool(prefabs[static_cast<size_t>(prefabIndex)]);
}

platform::Ref<platform::GameObject> ObjectPool::PoolRandomly() {
    if (prefabs.empty()) {
        platform::Log::Line("ObjectPool on \"" + Object().Name() + "\": no templates to pick from");
        return {};
    }
    // Both bounds are inclusive, so three templates draw from 0 to 2. The empty check must come
    // first, as the upper bound would otherwise be -1, below the lower one.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(prefabs.size()) - 1);
    return Pool(pick(random_));
}

platform::Ref<platform::GameObject> ObjectPool::PoolFirstPrefab() {
    if (prefabs.empty()) {
        platform::Log::Line("ObjectPool on \"" + Object().Name() + "\": no templates to pick from");
        return {};
    }
    return Pool(firstPrefab());
}

platform::TemplateRef ObjectPool::firstPrefab() const {
    return prefabs.empty() ? platform::TemplateRef{} : prefabs.front();
}

platform::Ref<platform::GameObject> ObjectPool::Create(const platform::TemplateRef& templ) {
    // Pool turns empty templates away itself, so this check serves PreloadObjects.
    if (!templ) {
        platform::Log::Line("ObjectPool on \"" + Object().Name() + "\": an empty template cannot be copied");
        return {};
    }
    platform::Scene& scene = GetEngine().GetScene();
    // Built detached and switched off before it enters the scene, so the copy's own hooks (a
    // sound that plays when enabled) first run when someone takes it from the pool.
    std::unique_ptr<platform::GameObject> copy = scene.CopyTree(*templ.root);
    // Pool compares this name with the template's; a copy renamed later is no longer found.
    copy->SetName(templ.Name());
    copy->SetActive(false);
    // The move gives up the local pointer, so the copy is reached through placed from here on.
    platform::GameObject& placed = scene.Adopt(std::move(copy), &Object());
    list.push_back(placed.Self());
    count = static_cast<int>(list.size());
    return placed.Self();
}

void ObjectPool::Untrack(const platform::Ref<platform::GameObject>& obj) {
    // An untracked object leaves the list as it was.
    auto it = std::find(list.begin(), list.end(), obj);
    if (it != list.end()) list.erase(it);
    count = static_cast<int>(list.size());
}

void ObjectPool::DestroyObject(const platform::Ref<platform::GameObject>& obj) {
    if (!obj) return;
    Untrack(obj);
    GetEngine().GetScene().Destroy(*obj);
}

void ObjectPool::Remove(const platform::Ref<platform::GameObject>& obj) {
    if (!obj) return;
    Untrack(obj);
}

void ObjectPool::DestroyObjects() {
    platform::Scene& scene = GetEngine().GetScene();
    for (const auto& copy : list)
        if (copy) scene.Destroy(*copy);
    list.clear();
    count = 0;
}

// The count is not registered here, so OnCreate has to derive it from the list.
void ObjectPool::Fields(platform::FieldList<ObjectPool>& f) {
    f.Add("prefabs", &ObjectPool::prefabs)
        .Add("noOfPreloadObjects", &ObjectPool::noOfPreloadObjects)
        .Add("list", &ObjectPool::list)
        .Add("autoPreload", &ObjectPool::autoPreload);
}

}  // namespace game
