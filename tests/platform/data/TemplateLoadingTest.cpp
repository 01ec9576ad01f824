/*
 * Reads template files into the asset library and checks the stored trees, the copies made from
 * them and the lines logged for bad input. Templates are read by a folder scan, which runs on an
 * explicit call or on the first lookup by name, or one at a time by path. References between
 * objects, components and templates are followed at each stage: in the stored tree, in each copy,
 * and after a template they name has failed to load.
 */
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace {

using loadertest::AllFields;
using loadertest::MakeEngine;
using loadertest::Marker;
using platform::GameObject;

TEST(TemplateLoading, BuildsNestedTreeWithEveryFieldKind) {
    auto engine = MakeEngine("good");
    // Opened before the scan so that a warning from either template file would be caught.
    platform::LogCapture log;
    ASSERT_TRUE(engine->Assets().LoadTemplates());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(engine->Assets().TemplateCount(), 2u);

    const platform::TemplateRef frame = engine->Assets().FindTemplate("Frame");
    const platform::TemplateRef spark = engine->Assets().FindTemplate("Spark");
    ASSERT_TRUE(frame);
    ASSERT_TRUE(spark);
    GameObject& root = *frame.root;
    EXPECT_EQ(root.Layer(), 5);
    GameObject* door = root.Find("Door");
    GameObject* knob = root.Find("Door/Knob");
    GameObject* glass = root.Find("Glass");
    ASSERT_NE(door, nullptr);
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(glass, nullptr);
    // Library trees are stored apart from the running scene.
    for (const GameObject* o : {&root, door, knob, glass}) {
        EXPECT_TRUE(o->IsTemplate()) << o->Name();
        EXPECT_FALSE(o->InScene()) << o->Name();
    }
    EXPECT_EQ(engine->GetScene().RootCount(), 0u);
    EXPECT_EQ(knob->LocalPosition(), glm::vec3(0.5f, 0.0f, 0.0f));
    EXPECT_FALSE(glass->ActiveSelf());
    EXPECT_EQ(spark.root->LocalScale(), glm::vec3(0.5f));

    const AllFields* f = root.GetComponent<AllFields>();
    ASSERT_NE(f, nullptr);
    EXPECT_FLOAT_EQ(f->speed, 2.5f);
    EXPECT_EQ(f->count, 3);
    EXPECT_TRUE(f->flag);
    EXPECT_EQ(f->label, "first page");
    EXPECT_EQ(f->offset, glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(f->size, glm::vec3(1.0f, 2.0f, 3.0f));
    // Colours are compared exactly, so the channels must come from the same division by 255 in
    // single precision; a rounded 0.502 for 128/255 would not match.
    EXPECT_EQ(f->tint, (platform::Color{1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f}));
    EXPECT_EQ(f->steps, (std::vector<float>{0.25f, 0.5f, 1.0f}));
    // The target is two levels below the root and is compared by address, so a different object
    // with the same name would not pass.
    EXPECT_EQ(f->target.Get(), knob);
    EXPECT_EQ(f->marker.Get(), door->GetComponent<Marker>());
    EXPECT_EQ(f->spawn, spark);
    EXPECT_EQ(f->text.path, "texts/intro.txt");

    // Frame names Spark and Spark names Frame: neither file order can satisfy both in one pass.
    EXPECT_EQ(spark.root->GetComponent<AllFields>()->spawn, frame);

    const AllFields* g = glass->GetComponent<AllFields>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->target.Get(), &root);
    // A channel of 0.5 would be 127.5 out of 255, so this tint cannot have come from whole byte
    // values as the root's could.
    EXPECT_EQ(g->tint, (platform::Color{0.0f, 0.5f, 1.0f, 1.0f}));
    // A template field with nothing to spawn stays an empty handle, which tests as false.
    EXPECT_FALSE(g->spawn);
}

TEST(TemplateLoading, EachInstanceReferencesItsOwnParts) {
    auto engine = MakeEngine("good");
    // LoadTemplates is not called in this test; the first lookup reads the folder.
    const platform::TemplateRef frame = engine->Assets().FindTemplate("Frame");
    const platform::TemplateRef spark = engine->Assets().FindTemplate("Spark");
    ASSERT_TRUE(frame);

    // Both copies exist before either is checked. If the second Instantiate redirected references
    // inside the first copy, the loop below would see it.
    GameObject* first = engine->GetScene().Instantiate(frame);
    GameObject* second = engine->GetScene().Instantiate(frame);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);

    for (GameObject* copy : {first, second}) {
        SCOPED_TRACE(copy == first ? "first copy" : "second copy");
        EXPECT_TRUE(copy->InScene());
        EXPECT_FALSE(copy->IsTemplate());
        GameObject* door = copy->Find("Door");
        GameObject* knob = copy->Find("Door/Knob");
        GameObject* glass = copy->Find("Glass");
        ASSERT_NE(door, nullptr);
        ASSERT_NE(knob, nullptr);
        ASSERT_NE(glass, nullptr);

        const AllFields* f = copy->GetComponent<AllFields>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->target.Get(), knob);
        // Component references are moved over like object references: the marker must be the one
        // on this copy's own door, not the template's.
        EXPECT_EQ(f->marker.Get(), door->GetComponent<Marker>());
        // Templates and files are shared, not copied.
        EXPECT_EQ(f->spawn, spark);
        EXPECT_EQ(f->text.path, "texts/intro.txt");
        EXPECT_EQ(f->count, 3);

        const AllFields* g = glass->GetComponent<AllFields>();
        ASSERT_NE(g, nullptr);
        // Glass refers up to the root. In a copy that must become the copy's root, so references
        // have to be redirected towards parents as well as children.
        EXPECT_EQ(g->target.Get(), copy);
        EXPECT_EQ(g->marker.Get(), door->GetComponent<Marker>());
    }
    // The stored template still points at its own parts.
    EXPECT_EQ(frame.root->GetComponent<AllFields>()->target.Get(), frame.root->Find("Door/Knob"));
}

TEST(TemplateLoading, LoadTemplateAtLoadsOnceAndKeepsTheResult) {
    auto engine = MakeEngine("good");
    platform::AssetLibrary& assets = engine->Assets();
    platform::LogCapture log;

    // A file outside templates/ is not part of the folder scan; asking for it loads it.
    EXPECT_FALSE(assets.FindTemplate("Cup"));
    // The lookup just above already scanned the folder and stored Frame and Spark. Cup is added as
    // the third, which is the count expected below.
    const platform::TemplateRef cup = assets.LoadTemplateAt("extra/Cup.json");
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup.Name(), "Cup");
    EXPECT_TRUE(cup.root->IsTemplate());
    EXPECT_EQ(assets.FindTemplate("Cup"), cup);
    // The extra "./" spells the same file another way. Returning the same handle means paths are
    // brought to one form before they are compared; otherwise Cup would be read again and clash
    // with itself.
    EXPECT_EQ(assets.LoadTemplateAt("extra/./Cup.json"), cup);

    // One the scan already loaded comes back as is.
    EXPECT_EQ(assets.LoadTemplateAt("templates/fx/Spark.json"), assets.FindTemplate("Spark"));
    EXPECT_EQ(assets.TemplateCount(), 3u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(TemplateLoading, LoadTemplateAtRefusesWhatIsNoTemplate) {
    struct Case {
        const char* path;
        const char* line;
    };
    // Four reasons for refusal: no such file, a path that climbs out with "..", an absolute path,
    // and a file that is not JSON. The climbing and absolute paths share one wording.
    const Case cases[] = {
        {"templates/Nope.json", "There is no template file assets/templates/Nope.json"},
        {"../good/templates/Frame.json",
         "The template path \"../good/templates/Frame.json\" leads outside assets/; nothing was loaded"},
        {"/etc/hostname", "The template path \"/etc/hostname\" leads outside assets/; nothing was loaded"},
        {"texts/intro.txt", "assets/texts/intro.txt: not a template file (templates are .json files)"},
    };
    auto engine = MakeEngine("good");
    // The scan runs before the first capture is opened, so the single line in each case comes from
    // LoadTemplateAt alone.
    engine->Assets().LoadTemplates();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        platform::LogCapture log;
        EXPECT_FALSE(engine->Assets().LoadTemplateAt(c.path));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].text, c.line);
    }
    // None of the refused paths added or removed a template; the two from the scan remain.
    EXPECT_EQ(engine->Assets().TemplateCount(), 2u);
}

TEST(TemplateLoading, TemplateNamingABrokenOneFailsWithItsOwnLine) {
    // A.json names B; B.json has a bad field. A must not keep a handle to B's discarded tree.
    auto engine = MakeEngine("cascade");
    platform::LogCapture log;
    EXPECT_FALSE(engine->Assets().LoadTemplates());
    ASSERT_EQ(log.Entries().size(), 2u);
    // B's own mistake is logged before the failure it causes in A. Reading from the top, a user
    // meets the root cause first.
    EXPECT_EQ(log.Entries()[0].text,
              "assets/templates/B.json: root \"B\" > components[0] \"AllFields\": field \"count\": "
              "expected a whole number, found 1.5");
    EXPECT_EQ(log.Entries()[1].text,
              "assets/templates/A.json: root \"A\" > components[0] \"AllFields\": field \"spawn\": "
              "no template named \"B\"");
    // A has no mistake except naming B, but it is dropped too, so the library ends empty instead
    // of holding a template with a missing part.
    EXPECT_EQ(engine->Assets().TemplateCount(), 0u);
}

TEST(TemplateLoading, FirstLookupReadsTheTemplatesFolder) {
    auto engine = MakeEngine("good");
    // Asking for one name loads the whole folder, which the count of 2 further down confirms.
    EXPECT_TRUE(engine->Assets().FindTemplate("Frame"));
    // An explicit call afterwards finds nothing new and reports no clash with itself.
    platform::LogCapture log;
    EXPECT_TRUE(engine->Assets().LoadTemplates());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(engine->Assets().TemplateCount(), 2u);
}

}  // namespace
