/*
 * Drives a pool that keeps inactive copies of templates as its children and hands out the first
 * tracked copy that matches and is inactive. Activating a copy is what marks it as in use, and
 * switching it off gives it back; there is no separate release call. The tests follow the tracked
 * list and the child objects side by side, because the two can differ: a copy may leave the list
 * and still live in the scene. Deferred destruction shows only after a frame has run.
 */
#include "toolkit/ObjectPool.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "platform/EngineFixture.h"
#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "toolkit/ToolkitComponents.h"

using platform::GameObject;
using platform::Ref;
using platform::TemplateRef;
using game::ObjectPool;

namespace {

class ObjectPoolTest : public ::testing::Test {
protected:
    // Components are registered first so that scene data can name them by type, as the last test
    // does. The two templates hold nothing but a name, which is enough to tell their copies apart.
    void SetUp() override {
        game::RegisterAllComponents(engine.Registry());
        for (const char* name : {"Spark", "Puff"})
            ASSERT_TRUE(engine.Assets().AddTemplate(nlohmann::json{{"name", name}}, std::string(name) + ".json"));
    }

    TemplateRef Templ(const std::string& name) { return engine.Assets().FindTemplate(name); }

    // A pool object made inactive, set up, then activated, as a scene file would bring it in.
    ObjectPool& MakePool(std::vector<std::string> templates, int preload = 20, bool autoPreload = true) {
        GameObject& object = engine.GetScene().CreateObject("Pool");
        // Preloading happens on activation, so the object stays off until the templates and the
        // count are set. On an active object it would run while the template list is still empty.
        object.SetActive(false);
        ObjectPool& pool = object.AddComponent<ObjectPool>();
        for (const auto& name : templates) pool.prefabs.push_back(Templ(name));
        pool.noOfPreloadObjects = preload;
        pool.autoPreload = autoPreload;
        object.SetActive(true);
        return pool;
    }

    // Members are built in order and destroyed in reverse, so this one exists before the engine
    // and outlives it.
    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
};

TEST_F(ObjectPoolTest, CreationPreloadsInactiveCopiesOfEachTemplateInOrder) {
    ObjectPool& pool = MakePool({"Spark", "Puff"});
    // Two templates times 20 copies each: entries 0 to 19 are Sparks and 20 to 39 are Puffs, and
    // the children stand in the same order as the list.
    ASSERT_EQ(pool.list.size(), 40u);
    ASSERT_EQ(pool.Object().ChildCount(), 40u);
    for (size_t i = 0; i < pool.list.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(pool.list[i]);
        EXPECT_EQ(pool.list[i]->Name(), i < 20 ? "Spark" : "Puff");
        EXPECT_FALSE(pool.list[i]->ActiveSelf());
        EXPECT_EQ(pool.list[i]->Parent(), &pool.Object());
        EXPECT_EQ(&pool.Object().Child(i), pool.list[i].Get());
    }

    ObjectPool& lazy = MakePool({"Spark", "Puff"}, 20, false);
    EXPECT_TRUE(lazy.list.empty());
    EXPECT_EQ(lazy.Object().ChildCount(), 0u);
}

TEST_F(ObjectPoolTest, AFreeCopyIsHandedOutAgainInsteadOfANewOne) {
    // Preloading 2 of each gives Spark, Spark, Puff, Puff, so the Sparks are entries 0 and 1.
    ObjectPool& pool = MakePool({"Spark", "Puff"}, 2);
    const TemplateRef spark = Templ("Spark");

    Ref<GameObject> first = pool.Pool(spark);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, pool.list[0]);
    EXPECT_FALSE(first->ActiveSelf());
    // Not activated, so still free: the same copy again.
    EXPECT_EQ(pool.Pool(spark), first);

    first->SetActive(true);
    Ref<GameObject> second = pool.Pool(spark);
    EXPECT_EQ(second, pool.list[1]);
    second->SetActive(true);

    // Released by switching off: handed out again, nothing new made.
    first->SetActive(false);
    EXPECT_EQ(pool.Pool(spark), first);
    EXPECT_EQ(pool.list.size(), 4u);
    EXPECT_EQ(pool.Object().ChildCount(), 4u);

    // Every Spark in use: a new one, tracked last, exactly named, inactive, under the pool. Puffs
    // never stand in for it.
    first->SetActive(true);
    // Both Sparks are active now, and the two Puffs are free but have the wrong name, so the list
    // grows from 4 to 5.
    Ref<GameObject> third = pool.Pool(spark);
    ASSERT_TRUE(third);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(third->Name(), "Spark");
    EXPECT_FALSE(third->ActiveSelf());
    EXPECT_EQ(third->Parent(), &pool.Object());
    ASSERT_EQ(pool.list.size(), 5u);
    EXPECT_EQ(pool.list.back(), third);
}

TEST_F(ObjectPoolTest, IndexFirstAndRandomPicksUseTheTemplateList) {
    platform::LogCapture log;
    ObjectPool& pool = MakePool({"Spark", "Puff"}, 1);
    EXPECT_EQ(pool.Pool(1)->Name(), "Puff");
    EXPECT_EQ(pool.Pool(0)->Name(), "Spark");
    EXPECT_EQ(pool.PoolFirstPrefab()->Name(), "Spark");
    EXPECT_EQ(pool.firstPrefab(), Templ("Spark"));

    std::set<std::string> seen;
    // No copy is activated here, so each pick finds one of the two preloaded copies free and the
    // list does not grow. If both templates are equally likely, 200 picks missing one of them is
    // practically impossible.
    for (int i = 0; i < 200; ++i) {
        Ref<GameObject> copy = pool.PoolRandomly();
        ASSERT_TRUE(copy);
        seen.insert(copy->Name());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Puff", "Spark"}));
    // Checked before the bad calls below, so it proves that the valid picks log nothing.
    EXPECT_TRUE(log.Entries().empty());

    // Outside the list: a log line and nothing, never a copy of something else.
    EXPECT_FALSE(pool.Pool(2));
    EXPECT_FALSE(pool.Pool(-1));
    EXPECT_TRUE(log.Contains("ObjectPool on \"Pool\": no template at index 2 (it has 2)"));
    // This second pool is also named "Pool", so its log lines begin like those of the first; the
    // texts tell them apart.
    ObjectPool& empty = MakePool({});
    EXPECT_FALSE(empty.PoolRandomly());
    EXPECT_FALSE(empty.PoolFirstPrefab());
    EXPECT_FALSE(empty.firstPrefab());
    EXPECT_EQ(log.Count("ObjectPool on \"Pool\": no templates to pick from"), 2);
    // An empty template reference gives nothing and makes no copy: the first pool still tracks its
    // two.
    EXPECT_FALSE(pool.Pool(TemplateRef{}));
    EXPECT_EQ(pool.list.size(), 2u);
}

TEST_F(ObjectPoolTest, RemovedCopiesAreNeverHandedOutAgain) {
    ObjectPool& pool = MakePool({"Spark"}, 3);
    const TemplateRef spark = Templ("Spark");
    // These references are kept apart from the pool's list, so the copies can still be checked
    // after they leave it.
    Ref<GameObject> c0 = pool.list[0], c1 = pool.list[1], c2 = pool.list[2];
    c0->SetActive(true);

    pool.Remove(c1);
    EXPECT_EQ(pool.list, (std::vector<Ref<GameObject>>{c0, c2}));
    // The last tracked copy is still reachable after the list shrank.
    EXPECT_EQ(pool.Pool(spark), c2);
    c2->SetActive(true);
    // c0 and c2 are active and c1 is no longer tracked. Although c1 is inactive and still a child
    // of the pool, a new copy has to be made.
    Ref<GameObject> fresh = pool.Pool(spark);
    EXPECT_NE(fresh, c1);
    // c1 stays where it was, alive and untouched.
    engine.RunFrame();
    ASSERT_TRUE(c1);
    EXPECT_EQ(c1->Parent(), &pool.Object());
    EXPECT_FALSE(c1->ActiveSelf());

    // The list loses c0 at once, but the object itself lives until the frame ends, so a reference
    // to it stays valid for the rest of the frame.
    pool.DestroyObject(c0);
    EXPECT_EQ(pool.list, (std::vector<Ref<GameObject>>{c2, fresh}));
    EXPECT_TRUE(c0);  // removed at the end of the frame
    engine.RunFrame();
    EXPECT_FALSE(c0);
}

TEST_F(ObjectPoolTest, AfterDestroyObjectsAFreshCopyIsMade) {
    ObjectPool& pool = MakePool({"Spark", "Puff"}, 2);
    // A copy of the list, since DestroyObjects empties the pool's own.
    const std::vector<Ref<GameObject>> old = pool.list;
    pool.DestroyObjects();
    EXPECT_TRUE(pool.list.empty());
    // Asked for before any frame has run, while the old copies still exist and wait for
    // destruction. Handing one of them out would give the caller an object that vanishes at the
    // end of the frame.
    Ref<GameObject> fresh = pool.Pool(Templ("Puff"));
    ASSERT_TRUE(fresh);
    for (const auto& copy : old) EXPECT_NE(fresh, copy);
    EXPECT_EQ(pool.list, (std::vector<Ref<GameObject>>{fresh}));
    engine.RunFrame();
    for (const auto& copy : old) EXPECT_FALSE(copy);
    EXPECT_TRUE(fresh);
    // The four old copies are gone and only the fresh one is left.
    EXPECT_EQ(pool.Object().ChildCount(), 1u);
}

TEST_F(ObjectPoolTest, PreloadingAgainForgetsButKeepsTheOldCopies) {
    ObjectPool& pool = MakePool({"Spark"}, 2);
    const std::vector<Ref<GameObject>> old = pool.list;
    // The second preload starts a new list without destroying anything: 2 tracked copies, but 2 +
    // 2 = 4 children.
    pool.PreloadObjects();
    ASSERT_EQ(pool.list.size(), 2u);
    for (const auto& copy : old) {
        EXPECT_NE(pool.list[0], copy);
        EXPECT_NE(pool.list[1], copy);
    }
    engine.RunFrame();
    for (const auto& copy : old) EXPECT_TRUE(copy);
    EXPECT_EQ(pool.Object().ChildCount(), 4u);
    EXPECT_EQ(pool.Pool(Templ("Spark")), pool.list[0]);
}

TEST_F(ObjectPoolTest, ACopyRemovedByOtherCodeIsPassedOver) {
    ObjectPool& pool = MakePool({"Spark"}, 2);
    Ref<GameObject> gone = pool.list[0];
    // Destroyed at once and without telling the pool, so its entry stays in the list as an empty
    // reference that the search has to step over.
    engine.GetScene().DestroyImmediate(*gone);
    EXPECT_EQ(pool.Pool(Templ("Spark")), pool.list[1]);
    pool.DestroyObjects();  // skips the empty entry
    engine.RunFrame();
    EXPECT_EQ(pool.Object().ChildCount(), 0u);
}

TEST_F(ObjectPoolTest, SceneDataSetsTheTemplatesAndCounts) {
    const auto data = nlohmann::json::parse(R"({"name": "Effects", "components": [{"type": "ObjectPool",
        "prefabs": ["Puff", "Spark"], "noOfPreloadObjects": 3, "autoPreload": true}]})");
    ASSERT_TRUE(engine.Assets().AddTemplate(data, "Effects.json"));
    GameObject* effects = engine.GetScene().Instantiate(Templ("Effects"));
    ASSERT_NE(effects, nullptr);
    ObjectPool* pool = effects->GetComponent<ObjectPool>();
    ASSERT_NE(pool, nullptr);
    // Two templates times 3 copies. The data names Puff first, so entries 0 to 2 are Puffs and 3
    // to 5 are Sparks.
    ASSERT_EQ(pool->list.size(), 6u);
    EXPECT_EQ(pool->list[0]->Name(), "Puff");
    EXPECT_EQ(pool->list[5]->Name(), "Spark");
}

}  // namespace
