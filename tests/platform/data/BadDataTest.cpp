/*
 * Feeds broken content to the asset loader and checks that each case fails with exactly one log
 * line saying where and what is wrong. kBadFiles names fixture folders that are loaded from disk,
 * as a scene or as the templates folder; kBadObjects holds templates as inline JSON. A
 * parameterized test runs once for each row of its table. The expected lines are compared whole,
 * so rewording a loader message means changing the tables too. A last single test settles which of
 * two templates with the same name is kept.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LoaderFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace {

using loadertest::MakeEngine;

// One row of the file table. The scene member decides which loader call is tested, and survivor
// decides how many templates must be left afterwards: one when it is set, none when it is null.
struct BadFile {
    const char* fixture;  // folder under tests/data/loader/bad
    const char* scene;    // a scene to load, or null to load the templates folder
    const char* line;     // the one log line expected
    const char* survivor = nullptr;  // a good template of the same folder that must still load
};

// An expected line reads as file, then place, then complaint. The place walks down the tree with
// indexes counted from 0, each followed by a name or type where there is one: objects[1] "Room" >
// children[0] "Lamp" > components[0] "AllFields" is the first component of the first child of the
// second object.
const BadFile kBadFiles[] = {
    {"bad_json", nullptr,
     "assets/templates/Broken.json: bad JSON at byte 37: parse error at line 4, column 1: syntax error while "
     "parsing object key - unexpected '}'; expected string literal"},
    {"unknown_component", nullptr,
     "assets/templates/Chair.json: root \"Chair\" > components[0]: unknown component type \"Sofa\"", "Stool"},
    {"unknown_field", "typo",
     "assets/scenes/typo.json: objects[1] \"Room\" > children[0] \"Lamp\" > components[0] \"AllFields\": "
     "unknown field \"sped\""},
    {"wrong_type", nullptr,
     "assets/templates/Board.json: root \"Board\" > children[0] \"Tile\" > components[1] \"AllFields\": "
     "field \"offset\": expected an array of 2 numbers, found \"big\""},
    {"unresolvable_reference", "shelf",
     "assets/scenes/shelf.json: objects[1] \"Reader\" > components[0] \"AllFields\": field \"target\": "
     "no object at the path \"Shelf/Boook\""},
    {"unknown_template", nullptr,
     "assets/templates/Wand.json: root \"Wand\" > components[0] \"AllFields\": field \"spawn\": "
     "no template named \"Sparkle\""},
    {"missing_asset", "story",
     "assets/scenes/story.json: objects[0] \"Page\" > components[0] \"AllFields\": field \"text\": "
     "no asset at \"texts/missing.txt\""},
    {"duplicate_name", nullptr,
     "assets/templates/b/Boy.json: a template named \"Boy\" is already defined in assets/templates/a/Boy.json; "
     "this one is left out",
     "Boy"},
    // The file it names does exist, one folder up: only the way there is wrong.
    // A button bound to a message that nothing on its target handles.
    {"unhandled_message", "menu",
     "assets/scenes/menu.json: objects[1] \"Rope\" > components[0] \"Button\": no component of the target "
     "\"Tower/Bell\" handles the message \"Rnig\""},
    {"escaping_path", nullptr,
     "assets/templates/Note.json: root \"Note\" > components[0] \"AllFields\": field \"text\": "
     "the asset path \"../../good/texts/intro.txt\" leads outside assets/"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFile. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.fixture; }

class BadFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, FailWithOneLineNamingFileAndField) {
    const BadFile& c = GetParam();
    auto engine = MakeEngine(std::string("bad/") + c.fixture);
    platform::Scene& scene = engine->GetScene();
    // Put there before the load so that the scene has known content: a failed load must neither
    // add to it nor clear it.
    scene.CreateObject("Existing");

    // Starts after the engine is built, so that only what the load logs is counted.
    platform::LogCapture log;
    if (c.scene != nullptr) {
        EXPECT_FALSE(engine->Assets().LoadSceneInto(scene, c.scene));
        // Nothing of a broken file reaches the scene.
        ASSERT_EQ(scene.RootCount(), 1u);
        EXPECT_EQ(scene.Root(0).Name(), "Existing");
    } else {
        // False means that something in the folder failed, not that nothing was loaded: with
        // "unknown_component" the call fails and "Stool" is still there.
        EXPECT_FALSE(engine->Assets().LoadTemplates());
    }
    // ASSERT rather than EXPECT, because the next line reads entry 0 and would run past the end of
    // an empty log.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, c.line);

    // In "duplicate_name" the survivor bears the same name as the rejected template, so the count
    // of 1 is what shows that the second was left out.
    if (c.survivor != nullptr) {
        EXPECT_TRUE(engine->Assets().FindTemplate(c.survivor)) << c.survivor;
        EXPECT_EQ(engine->Assets().TemplateCount(), 1u);
    } else {
        EXPECT_EQ(engine->Assets().TemplateCount(), 0u);
    }
}

// The fixture folder name becomes the test name, so it may hold only letters, digits and
// underscores and must be unique in the table.
INSTANTIATE_TEST_SUITE_P(Loader, BadFiles, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.fixture); });

// BadFiles shows that one "Boy" remains; this shows which. The layer tells the two files apart.
TEST(DuplicateTemplates, FirstFileInPathOrderWins) {
    auto engine = MakeEngine("bad/duplicate_name");
    const platform::TemplateRef boy = engine->Assets().FindTemplate("Boy");
    ASSERT_TRUE(boy);
    EXPECT_EQ(boy.root->Layer(), 1);  // a/Boy.json, not b/Boy.json
}

// One row of the inline table: what is the test's name, json the root object of a template, and
// line the complete message expected for it.
struct BadObject {
    const char* what;
    const char* json;
    const char* line;
};

// The JSON here is well formed throughout; only its meaning is wrong. Several rows sit right at a
// limit, such as layer 32 where 31 is the highest allowed, or a position of one number where two
// are the fewest. In "ListElement" the extra [1] in the message is the index in the list: steps is
// [1, "x"], and "x" is its second element.
const BadObject kBadObjects[] = {
    {"UnknownKey", R"({"name": "A", "postion": [1, 2]})", "inline.json: root \"A\": unknown key \"postion\""},
    {"MissingName", R"({"layer": 1})", "inline.json: root: \"name\" is missing"},
    {"NameWithSlash", R"({"name": "A/B"})",
     "inline.json: root \"A/B\": \"name\": expected a non-empty name without \"/\", found \"A/B\""},
    {"LayerOutOfRange", R"({"name": "A", "layer": 32})",
     "inline.json: root \"A\": \"layer\": expected a whole number 0..31, found 32"},
    {"ActiveNotBool", R"({"name": "A", "active": 1})",
     "inline.json: root \"A\": \"active\": expected true or false, found 1"},
    {"ShortPosition", R"({"name": "A", "position": [1]})",
     "inline.json: root \"A\": \"position\": expected an array of 2 or 3 numbers, found [1]"},
    {"RotationOfTwo", R"({"name": "A", "rotation": [1, 2]})",
     "inline.json: root \"A\": \"rotation\": expected degrees about z or an array of 3 Euler angles, found [1,2]"},
    {"ScaleText", R"({"name": "A", "scale": "big"})",
     "inline.json: root \"A\": \"scale\": expected a number or an array of 2 or 3 numbers, found \"big\""},
    {"ChildNotObject", R"({"name": "A", "children": [3]})", "inline.json: root \"A\" > children[0]: expected an object, found 3"},
    {"ComponentWithoutType", R"({"name": "A", "children": [{"name": "B", "components": [{"speed": 1}]}]})",
     "inline.json: root \"A\" > children[0] \"B\" > components[0]: \"type\" is missing"},
    {"EnabledNotBool", R"({"name": "A", "components": [{"type": "Marker", "enabled": "no"}]})",
     "inline.json: root \"A\" > components[0] \"Marker\": \"enabled\": expected true or false, found \"no\""},
    {"ListElement", R"({"name": "A", "components": [{"type": "AllFields", "steps": [1, "x"]}]})",
     "inline.json: root \"A\" > components[0] \"AllFields\": field \"steps\": [1]: expected a number, found \"x\""},
    {"BindingToAnObjectWithoutHandlers",
     R"({"name": "A", "components": [{"type": "Marker"}, {"type": "Button", "target": "", "message": "Ring"}]})",
     "inline.json: root \"A\" > components[1] \"Button\": no component of the target \"A\" handles the message "
     "\"Ring\""},
    {"BindingArgumentThatIsNoNumber",
     R"({"name": "A", "components": [{"type": "Bell"}], "children": [{"name": "B", "components": [
         {"type": "Button", "target": "", "message": "RingTimes", "argument": "three"}]}]})",
     "inline.json: root \"A\" > children[0] \"B\" > components[0] \"Button\": the message \"RingTimes\" to the "
     "target \"A\" needs a whole number, not the argument \"three\""},
    {"BindingWithoutTheArgument",
     R"({"name": "A", "components": [{"type": "Bell"}, {"type": "Button", "target": "", "message": "RingTimes"}]})",
     "inline.json: root \"A\" > components[1] \"Button\": the message \"RingTimes\" to the target \"A\" needs a "
     "whole number, and no argument is given"},
    // "Peal" takes its number from code; a button's text never reaches it.
    {"BindingTextToACodeOnlyNumber",
     R"({"name": "A", "components": [{"type": "Bell"}, {"type": "Button", "target": "", "message": "Peal", "argument": "3"}]})",
     "inline.json: root \"A\" > components[1] \"Button\": the message \"Peal\" to the target \"A\" needs a "
     "whole number, not the argument \"3\""},
    {"ComponentRefWithoutComponent", R"({"name": "A", "components": [{"type": "AllFields", "marker": ""}]})",
     "inline.json: root \"A\" > components[0] \"AllFields\": field \"marker\": the object \"\" has no component "
     "of the needed type"},
};

void PrintTo(const BadObject& c, std::ostream* os) { *os << c.what; }

class BadObjects : public ::testing::TestWithParam<BadObject> {};

TEST_P(BadObjects, FailWithOneLineNamingThePlace) {
    const BadObject& c = GetParam();
    auto engine = MakeEngine("");
    platform::LogCapture log;
    // No file is read: "inline.json" is just the source name that opens the message. The parse
    // itself must succeed, since nlohmann throws on bad syntax before the loader is reached.
    EXPECT_FALSE(engine->Assets().AddTemplate(nlohmann::json::parse(c.json), "inline.json"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, c.line);
    EXPECT_EQ(engine->Assets().TemplateCount(), 0u);

    // BuildTree reports the same without logging.
    std::string error;
    // Runs under the same log capture, so the entry count below stays at 1 only if this call logs
    // nothing. The message comes back through error instead.
    EXPECT_EQ(engine->Assets().BuildTree(nlohmann::json::parse(c.json), "inline.json", error), nullptr);
    EXPECT_EQ(error, c.line);
    EXPECT_EQ(log.Entries().size(), 1u);
}

// The names in what follow the same rule as the fixture names: unique, and only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Loader, BadObjects, ::testing::ValuesIn(kBadObjects),
                         [](const ::testing::TestParamInfo<BadObject>& info) { return std::string(info.param.what); });

}  // namespace
