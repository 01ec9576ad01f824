/*
 * Checks what a copied object tree keeps and what it replaces, and how a single-instance slot
 * picks its owner. A small level with references inside and outside itself is built apart from the
 * scene, then copied as a template or as a live object. References to something within the tree
 * must lead to the copy's own counterpart, while those leading out must stay as they were. The
 * templates are owned by the tests and have to live as long as they are copied from.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

using platform::Engine;
using platform::GameObject;
using platform::Ref;
using platform::TemplateRef;
using testsupport::HeadlessOptions;

namespace {

// A component with references of every kind a copy has to remap.
class Linker : public platform::Component {
public:
    Ref<GameObject> target;
    Ref<Linker> peer;
    std::vector<Ref<GameObject>> points;
    float weight = 0.0f;
    int creates = 0;
    void OnCreate() override { ++creates; }
    // creates is not listed as a field. A copy has to show exactly 1 from its own OnCreate,
    // whatever its source had counted.
    static void Fields(platform::FieldList<Linker>& f) {
        f.Add("target", &Linker::target).Add("peer", &Linker::peer).Add("points", &Linker::points).Add("weight", &Linker::weight);
    }
};

class CopyTest : public ::testing::Test {
protected:
    // The type is registered before any test builds or copies an object carrying it.
    CopyTest() { engine.Registry().Register<Linker>("Linker"); }

    // Level
    //   Frame1 (Linker: target -> Frame1/1, peer -> Frame2's Linker, points [1, 2], weight 2.5)
    //     1
    //     2
    //   Frame2 (Linker: target -> outside, a live scene object)
    std::unique_ptr<GameObject> MakeLevel(GameObject& outside) {
        // The tree is built outside the scene, so no OnCreate runs yet. The references taken along
        // the way stay good when the unique_ptrs are moved, because the objects themselves do not
        // move.
        auto root = std::make_unique<GameObject>(engine, "Level");
        auto frame1 = std::make_unique<GameObject>(engine, "Frame1");
        auto frame2 = std::make_unique<GameObject>(engine, "Frame2");
        frame1->SetLayer(7);
        frame1->SetLocalPosition({1, 2, 0});
        GameObject& p1 = frame1->AddChild(std::make_unique<GameObject>(engine, "1"));
        GameObject& p2 = frame1->AddChild(std::make_unique<GameObject>(engine, "2"));
        p2.SetActive(false);
        Linker& l1 = frame1->AddComponent<Linker>();
        // Both components must exist before the references are filled in, since the peer of the
        // first is the second, in another branch.
        Linker& l2 = frame2->AddComponent<Linker>();
        l1.target = p1.Self();
        l1.peer = l2.Self<Linker>();
        l1.points = {p1.Self(), p2.Self()};
        l1.weight = 2.5f;
        l2.target = outside.Self();
        root->AddChild(std::move(frame1));
        root->AddChild(std::move(frame2));
        return root;
    }

    Engine engine{HeadlessOptions()};
    platform::Scene& scene = engine.GetScene();
};

TEST_F(CopyTest, InstantiatedTemplateRemapsInternalReferencesAndKeepsExternalOnes) {
    GameObject& outside = scene.CreateObject("Outside");
    std::unique_ptr<GameObject> level = MakeLevel(outside);
    // Marked before a TemplateRef is made from it. The level stays owned by this test while both
    // copies are taken.
    level->MarkAsTemplate();
    TemplateRef templ{level->Self()};

    GameObject* a = scene.Instantiate(templ, {5, 0, 0});
    GameObject* b = scene.Instantiate(templ, {-5, 0, 0});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (GameObject* copy : {a, b}) {
        EXPECT_EQ(copy->Name(), "Level(Clone)");
        GameObject* frame1 = copy->Find("Frame1");
        ASSERT_NE(frame1, nullptr);
        EXPECT_EQ(frame1->Layer(), 7);
        Linker* l1 = frame1->GetComponent<Linker>();
        Linker* l2 = copy->Find("Frame2")->GetComponent<Linker>();
        ASSERT_NE(l1, nullptr);
        // Compared by address with the child found in this copy, so a reference still leading into
        // the template or the other copy would fail.
        EXPECT_EQ(l1->target.Get(), copy->Find("Frame1/1"));
        EXPECT_EQ(l1->peer.Get(), l2);
        ASSERT_EQ(l1->points.size(), 2u);
        EXPECT_EQ(l1->points[1].Get(), copy->Find("Frame1/2"));
        EXPECT_FALSE(copy->Find("Frame1/2")->ActiveSelf());
        EXPECT_EQ(l1->weight, 2.5f);
        EXPECT_EQ(l2->target.Get(), &outside);
        EXPECT_EQ(l1->creates, 1);
    }
    EXPECT_EQ(a->Position(), glm::vec3(5, 0, 0));
    // The frame keeps its local (1, 2) under a root placed at (5, 0), which gives (6, 2).
    EXPECT_EQ(a->Find("Frame1")->Position(), glm::vec3(6, 2, 0));
    // The stored template itself is never created nor touched.
    EXPECT_EQ(level->Find("Frame1")->GetComponent<Linker>()->creates, 0);
    EXPECT_FALSE(level->InScene());

    // The naming rule: a copy's default name differs; an explicit rename gives the template's name.
    a->SetName(templ.Name());
    EXPECT_EQ(a->Name(), "Level");
}

TEST_F(CopyTest, CloneOfLiveObjectIsIndependent) {
    GameObject& outside = scene.CreateObject("Outside");
    // The scene takes ownership here, with no parent given, so the level is a live object and no
    // longer a template.
    GameObject& live = scene.Adopt(MakeLevel(outside), nullptr);
    live.SetLocalPosition({3, 4, 0});
    GameObject* copy = scene.Clone(live);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Level(Clone)");
    EXPECT_EQ(copy->Position(), glm::vec3(3, 4, 0));
    Linker* original = live.Find("Frame1")->GetComponent<Linker>();
    Linker* cloned = copy->Find("Frame1")->GetComponent<Linker>();
    EXPECT_NE(original, cloned);
    EXPECT_EQ(cloned->target.Get(), copy->Find("Frame1/1"));
    // Destroying the source is the real test of independence: a reference that still led into it
    // would now be empty.
    scene.DestroyImmediate(live);
    // Removing the source leaves the copy's references whole.
    EXPECT_TRUE(cloned->target);
    EXPECT_TRUE(cloned->peer);
}

TEST_F(CopyTest, InstantiateUnderParentAndEmptyTemplate) {
    GameObject& holder = scene.CreateObject("Holder");
    holder.SetLocalPosition({0, 10, 0});
    auto prop = std::make_unique<GameObject>(engine, "Prop");
    prop->SetLocalPosition({1, 0, 0});
    prop->MarkAsTemplate();
    // With only a parent given, the template's own position is kept as local: (0, 10) + (1, 0) =
    // (1, 10).
    GameObject* local = scene.Instantiate(TemplateRef{prop->Self()}, &holder);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->Parent(), &holder);
    EXPECT_EQ(local->Position(), glm::vec3(1, 10, 0));
    // With a position given, it is meant in world space. The parent stands at y = 10, so the local
    // y becomes 2 - 10 = -8.
    GameObject* placed = scene.Instantiate(TemplateRef{prop->Self()}, {2, 2, 0}, glm::quat(1, 0, 0, 0), &holder);
    EXPECT_EQ(placed->Position(), glm::vec3(2, 2, 0));
    EXPECT_EQ(placed->LocalPosition(), glm::vec3(2, -8, 0));

    platform::LogCapture log;
    EXPECT_EQ(scene.Instantiate(TemplateRef{}), nullptr);
    EXPECT_TRUE(log.Contains("Cannot instantiate an empty template"));
}

class Manager : public platform::Component {
public:
    // Static, so it is shared by the whole process and outlives each test's engine. That is why
    // the test clears it at the start and again at the end.
    static inline platform::InstanceSlot<Manager> Instance;
    void OnCreate() override { Instance.Register(*this); }
};

TEST_F(CopyTest, InstanceSlotFirstLiveInstanceWins) {
    Manager::Instance.Clear();
    GameObject& first = scene.CreateObject("first");
    Manager& m1 = first.AddComponent<Manager>();
    GameObject& second = scene.CreateObject("second");
    // This registration comes while the first instance is alive, so it is ignored and not queued.
    // The slot stays empty after the first is removed, even though this one still exists.
    second.AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance.Get(), &m1);
    scene.DestroyImmediate(first);
    // A removed instance counts as none; the next registration takes the slot.
    EXPECT_FALSE(Manager::Instance);
    GameObject& third = scene.CreateObject("third");
    Manager& m3 = third.AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance.Get(), &m3);
    Manager::Instance.Clear();
}

}  // namespace
