/*
 * Checks fields made of records, that is, plain structs that list their members through Members.
 * The first test loads and saves one Entry directly through FieldTraits, with DummyContext
 * answering the lookups. The second puts a list of entries in a component and clones its object,
 * to see where the object references inside the records point afterwards.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/EngineFixture.h"
#include "platform/data/FieldList.h"
#include "platform/scene/Scene.h"

namespace {

// A record with a member of each kind that needs care: a number, text and an object reference.
struct Entry {
    std::string label;
    // Not 0, so that a test can tell a kept default from a number that was merely zeroed.
    int count = 3;
    platform::Ref<platform::GameObject> target;

    static void Members(platform::RecordFields<Entry>& m) {
        m.Add("label", &Entry::label).Add("count", &Entry::count).Add("target", &Entry::target);
    }
};

struct Holder : platform::Component {
    std::vector<Entry> entries;
    static void Fields(platform::FieldList<Holder>& f) { f.Add("entries", &Holder::entries); }
};

// Knows a single object, under the path "Known", and finds no templates or assets. It keeps a
// reference, so that object must outlive the context.
class DummyContext final : public platform::LoadContext {
public:
    explicit DummyContext(platform::GameObject& known) : known_(known) {}
    platform::GameObject* ResolveObject(const std::string& path) override { return path == "Known" ? &known_ : nullptr; }
    platform::TemplateRef ResolveTemplate(const std::string&) override { return {}; }
    bool AssetExists(const std::string&) override { return false; }

private:
    platform::GameObject& known_;
};

TEST(RecordFields, LoadKeepsDefaultsForMissingMembersAndSaveWritesEveryMember) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    platform::GameObject& known = engine.GetScene().CreateObject("Known");
    DummyContext ctx(known);
    using Traits = platform::FieldTraits<Entry>;

    Entry entry;
    std::string error;
    // The JSON leaves out count, which must keep its 3.
    ASSERT_TRUE(Traits::Load(entry, nlohmann::json::parse(R"({"label": "a", "target": "Known"})"), ctx, error)) << error;
    EXPECT_EQ(entry.label, "a");
    EXPECT_EQ(entry.count, 3);
    EXPECT_EQ(entry.target.Get(), &known);

    nlohmann::json saved;
    Traits::Save(entry, saved);
    EXPECT_EQ(saved["label"], "a");
    EXPECT_EQ(saved["count"], 3);
    EXPECT_TRUE(saved.contains("target"));
    // Three members and three keys: nothing besides the declared members is written.
    EXPECT_EQ(saved.size(), 3u);

    // A failed load leaves the value as it was.
    Entry kept = entry;
    // The label "b" is valid and is declared before count, but 1.5 is not a whole number. That
    // label must not be left behind in the record, so a load takes effect as a whole or not at
    // all.
    EXPECT_FALSE(Traits::Load(kept, nlohmann::json::parse(R"({"label": "b", "count": 1.5})"), ctx, error));
    EXPECT_NE(error.find("\"count\""), std::string::npos) << error;
    EXPECT_EQ(kept.label, "a");
}

TEST(RecordFields, CopiesFollowTheCopiedTree) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    engine.Registry().Register<Holder>("Holder");
    platform::Scene& scene = engine.GetScene();
    platform::GameObject& outside = scene.CreateObject("Outside");
    platform::GameObject& root = scene.CreateObject("Root");
    platform::GameObject& child = scene.CreateObject("Child", &root);
    // One target lies inside the tree to be cloned and one outside it; the two must be treated
    // differently.
    root.AddComponent<Holder>().entries = {{"in", 1, child.Self()}, {"out", 2, outside.Self()}};

    platform::GameObject* copy = scene.Clone(root);
    ASSERT_NE(copy, nullptr);
    const Holder* copied = copy->GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->entries.size(), 2u);
    EXPECT_EQ(copied->entries[0].label, "in");
    EXPECT_EQ(copied->entries[0].count, 1);
    ASSERT_TRUE(copied->entries[0].target);
    // The original child has root as its parent, so a parent equal to copy proves that the
    // reference now leads to the cloned child.
    EXPECT_EQ(copied->entries[0].target->Parent(), copy);  // remapped into the copy
    EXPECT_EQ(copied->entries[1].target.Get(), &outside);  // kept
}

}  // namespace
