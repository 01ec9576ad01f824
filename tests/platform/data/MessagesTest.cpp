/*
 * Checks how SendMessage finds handlers on an object's components and turns the std::any argument
 * into the type each handler declares. Probe declares one handler for each kind of argument and
 * notes what reached it; the fixture puts a Probe on one object and leaves a second object as a
 * target. The tests send messages and then look at three things: the return value, the notes in
 * heard, and the log. Components take part only if their type is in the engine's registry, so
 * registration comes before sending.
 */
#include <any>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace {

using platform::GameObject;
using platform::Ref;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One handler of each argument kind; each writes what it got into `heard`.
class Probe final : public platform::Component {
public:
    // Prefixes each note, so that two probes on one object can be told apart.
    std::string tag = "p";
    std::vector<std::string> heard;

    void Note(const std::string& what) { heard.push_back(tag + ":" + what); }

    // The options decide what is accepted. Count takes an int only, so the text "3" is refused,
    // while Level has ParsingText and turns "12" into 12. Needing replaces the default words in
    // the log line: "needs a level number" instead of "needs a whole number".
    static void Fields(platform::FieldList<Probe>& f) {
        f.Message("Poke", [](Probe& p) { p.Note("Poke"); });
        f.Message<int>("Count", [](Probe& p, int n) { p.Note("Count " + std::to_string(n)); });
        f.Message<int>("Level", [](Probe& p, int n) { p.Note("Level " + std::to_string(n)); })
            .Needing("a level number")
            .ParsingText();
        f.Message<bool>("Switch", [](Probe& p, bool on) { p.Note(on ? "Switch on" : "Switch off"); }).ParsingText();
        f.Message<std::string>("Name", [](Probe& p, const std::string& name) { p.Note("Name " + name); });
        // The optional makes a missing argument valid, noted as "-". An argument of the wrong
        // type, such as 1.5, is still refused.
        f.Message<std::optional<std::string>>("Maybe", [](Probe& p, const std::optional<std::string>& text) {
            p.Note("Maybe " + text.value_or("-"));
        });
        // A Ref may be empty and the handler has to check it. Hide below takes a GameObject&, so
        // an empty Ref or an unknown name is stopped before the handler is called; its ParsingText
        // lets a text name the object.
        f.Message<Ref<GameObject>>("Hold", [](Probe& p, const Ref<GameObject>& object) {
            p.Note("Hold " + (object ? object->Name() : std::string("nothing")));
        });
        f.Message<GameObject&>("Hide", [](Probe& p, GameObject& object) { p.Note("Hide " + object.Name()); })
            .ParsingText();
    }
};

// Declares a handler but is never registered: the registry is the table messages go through.
class Unlisted final : public platform::Component {
public:
    int pokes = 0;
    static void Fields(platform::FieldList<Unlisted>& f) {
        f.Message("Poke", [](Unlisted& u) { ++u.pokes; });
    }
};

// The engine's scene owns both objects and the probe; the pointers here only borrow them and are
// valid as long as the test does not destroy their objects.
class MessagesTest : public ::testing::Test {
protected:
    MessagesTest() {
        engine.Registry().Register<Probe>("Probe");
        probe = &engine.GetScene().CreateObject("Host").AddComponent<Probe>();
        target = &engine.GetScene().CreateObject("Target");
    }

    platform::Engine engine{testsupport::HeadlessOptions()};
    Probe* probe = nullptr;
    GameObject* target = nullptr;
};

TEST_F(MessagesTest, ArgumentsAreConvertedAsDeclaredAndAnUnfitOneIsOneLogLine) {
    struct Case {
        const char* message;
        // Holds exactly the type it was built from, which is why the table spells out std::string
        // and const char*: both must be accepted as text.
        std::any argument;
        const char* heard;  // null: the handler is not called
        const char* line;   // null: nothing logged
    };
    const Case cases[] = {
        {"Poke", std::any(), "p:Poke", nullptr},
        {"Poke", std::any(3), "p:Poke", nullptr},  // a handler without an argument ignores it
        {"Count", std::any(3), "p:Count 3", nullptr},
        {"Count", std::any(std::string("3")), nullptr, "Probe: Count needs a whole number"},
        {"Count", std::any(), nullptr, "Probe: Count needs a whole number"},
        {"Level", std::any(std::string("12")), "p:Level 12", nullptr},
        {"Level", std::any(7), "p:Level 7", nullptr},
        {"Level", std::any(std::string("5x")), nullptr, "Probe: Level needs a level number"},
        {"Level", std::any(std::string("")), nullptr, "Probe: Level needs a level number"},
        {"Switch", std::any(std::string("true")), "p:Switch on", nullptr},
        {"Switch", std::any(false), "p:Switch off", nullptr},
        {"Switch", std::any(std::string("yes")), nullptr, "Probe: Switch needs true or false"},
        {"Name", std::any(std::string("Ann")), "p:Name Ann", nullptr},
        {"Name", std::any(static_cast<const char*>("Bo")), "p:Name Bo", nullptr},
        {"Name", std::any(12), nullptr, "Probe: Name needs a text"},
        {"Maybe", std::any(), "p:Maybe -", nullptr},
        {"Maybe", std::any(std::string("coin")), "p:Maybe coin", nullptr},
        {"Maybe", std::any(1.5), nullptr, "Probe: Maybe needs a text"},
        {"Hold", std::any(Ref<GameObject>()), "p:Hold nothing", nullptr},
        {"Hold", std::any(std::string("Target")), nullptr, "Probe: Hold needs an object"},
        {"Hide", std::any(std::string("Target")), "p:Hide Target", nullptr},
        {"Hide", std::any(std::string("Nowhere")), nullptr, "Probe: Hide needs an object"},
        {"Hide", std::any(Ref<GameObject>()), nullptr, "Probe: Hide needs an object"},
    };
    for (const Case& c : cases) {
        // The pointer difference is the row number, needed because many rows share a message name.
        SCOPED_TRACE(std::string(c.message) + " #" + std::to_string(&c - cases));
        // One probe serves all rows, so notes from the row before must go first.
        probe->heard.clear();
        platform::LogCapture log;
        // True means that a handler for the message exists, not that it ran: rows with a refused
        // argument expect true as well.
        EXPECT_TRUE(probe->Object().SendMessage(c.message, c.argument));
        if (c.heard != nullptr)
            EXPECT_THAT(probe->heard, ElementsAre(c.heard));
        else
            EXPECT_THAT(probe->heard, IsEmpty());
        if (c.line != nullptr) {
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_EQ(log.Entries()[0].text, c.line);
        } else {
            EXPECT_THAT(log.Entries(), IsEmpty());
        }
    }
    probe->heard.clear();
    // The table covers an empty Ref; this sends one to a live object, which must arrive as that
    // same object.
    probe->Object().SendMessage("Hold", std::any(target->Self()));
    EXPECT_THAT(probe->heard, ElementsAre("p:Hold Target"));
}

TEST_F(MessagesTest, EveryComponentWithAHandlerHearsItAndOthersAreLeftAlone) {
    GameObject& host = probe->Object();
    Probe& second = host.AddComponent<Probe>();
    second.tag = "q";
    second.SetEnabled(false);  // disabled components still hear messages
    // Has a "Poke" handler, but its type was never registered, so its counter must stay at 0.
    Unlisted& unlisted = host.AddComponent<Unlisted>();
    // Sits on another object, to show that a message stays with the object it is sent to.
    Probe& elsewhere = target->AddComponent<Probe>();

    platform::LogCapture log;
    EXPECT_TRUE(host.SendMessage("Poke"));
    EXPECT_THAT(probe->heard, ElementsAre("p:Poke"));
    EXPECT_THAT(second.heard, ElementsAre("q:Poke"));
    EXPECT_EQ(unlisted.pokes, 0);
    EXPECT_THAT(elsewhere.heard, IsEmpty());

    // A message nobody declares is no error at run time: pages announce themselves to whoever listens.
    EXPECT_FALSE(host.SendMessage("Poek"));
    EXPECT_THAT(probe->heard, ElementsAre("p:Poke"));
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(MessagesTest, AHandlerMayRemoveTheObjectItRunsOn) {
    class Leaver final : public platform::Component {
    public:
        static void Fields(platform::FieldList<Leaver>& f) {
            // Destroys the object, and with it this component, while its own handler is running.
            // SendMessage must therefore not touch the object or its remaining components
            // afterwards.
            f.Message("Poke", [](Leaver& l) { l.GetEngine().GetScene().DestroyImmediate(l.Object()); });
        }
    };
    engine.Registry().Register<Leaver>("Leaver");
    GameObject& doomed = engine.GetScene().CreateObject("Doomed");
    doomed.AddComponent<Leaver>();
    // Added after the Leaver, so its turn would come second.
    Probe& after = doomed.AddComponent<Probe>();
    // Taken before the message, because the plain reference dangles once the object is gone; the
    // Ref can still be asked and turns false.
    const Ref<Probe> afterRef = after.Self<Probe>();
    // Still true: the first handler was found and called, even though the object no longer exists
    // when the call returns.
    EXPECT_TRUE(doomed.SendMessage("Poke"));
    EXPECT_FALSE(afterRef);  // removed before its turn, so never called
}

}  // namespace
