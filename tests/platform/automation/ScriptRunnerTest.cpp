/*
 * Feeds short scripts to the script runner as text and checks either the parse result or what the
 * engine then does. One group of tests stops at parsing and compares the exact error text, line
 * number included. The other runs the parsed commands on a headless engine, where small components
 * placed in the scene write what they see into a journal held by the fixture. The expected entries
 * follow from 60 frames a second and a 1080 x 1920 reference screen. Commands, dump fields and
 * reveals that a test adds go into the command table before the script that needs them is run.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/EngineFixture.h"
#include "platform/automation/EngineCommands.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using platform::Engine;
using platform::ScriptArgs;
using platform::ScriptCommands;
using platform::ScriptContext;
using platform::ScriptRunner;
using platform::ScriptStart;
using Journal = std::vector<std::string>;

namespace {

// Builds a new table on each call and returns it by value, so a command one test adds is not seen
// by another.
ScriptCommands EngineCommands() {
    ScriptCommands commands;
    platform::RegisterEngineCommands(commands);
    return commands;
}

struct ParseCase {
    const char* script;
    const char* error;  // "" when it parses
};

// Taking the array by reference lets N be deduced, so a table can grow without a separate length
// to keep in step.
template <size_t N>
void ExpectParses(const ParseCase (&cases)[N]) {
    const ScriptCommands known = EngineCommands();
    for (const ParseCase& c : cases) {
        // Fresh for each case, so an error left by one script cannot be taken for the next one's.
        std::vector<ScriptRunner::Command> commands;
        std::string error;
        const bool ok = ScriptRunner::Parse(known, c.script, "s.txt", commands, error);
        EXPECT_EQ(ok, std::string(c.error).empty()) << c.script;
        // Compared for good scripts too: a successful parse has to leave the error empty.
        EXPECT_EQ(error, c.error) << c.script;
    }
}

TEST(ScriptParse, ReportsTheLineAndTheReason) {
    const ParseCase cases[] = {
        {"wait 0.5\nframes 3\n# a comment\n\npress 1 2 # trailing comment\ndump\nquit\n", ""},
        {"expect-log tick # with a hash\n", ""},
        {"wait 1\njump 3\n", "s.txt:2: unknown command \"jump\""},
        {"wait soon\n", "s.txt:1: wait needs a number of seconds, not \"soon\""},
        {"wait -1\n", "s.txt:1: wait needs a number of seconds from 0 to 3600, not \"-1\""},
        {"frames 2.5\n", "s.txt:1: frames needs a whole number, not \"2.5\""},
        {"\n\npress 10\n", "s.txt:3: press takes 2 arguments"},
        {"move 1 x\n", "s.txt:1: move needs two numbers, not \"x\""},
        {"frames -1\n", "s.txt:1: frames needs a whole number from 0 to 1000000, not \"-1\""},
        {"wait nan\n", "s.txt:1: wait needs a number of seconds, not \"nan\""},
        {"release 1 2 3\n", "s.txt:1: release takes 2 arguments"},
        {"click\n", "s.txt:1: click takes 1 argument"},
        {"key Left Shift\n", ""},
        {"key # no name\n", "s.txt:1: key needs the name of a key"},
        {"quit now\n", "s.txt:1: quit takes 0 arguments"},
        {"screenshot # only a comment\n", "s.txt:1: screenshot needs a file name"},
        {"drag Boy 1 1\n", "s.txt:1: unknown command \"drag\""},  // the game's, not the engine's
        {"expect-log\n", "s.txt:1: expect-log needs the text of a log line"},
        {"screenshot\n", "s.txt:1: screenshot needs a file name"},
        {"dump now\n", "s.txt:1: dump takes 0 arguments"},
    };
    ExpectParses(cases);
    // The table above compares errors alone, so what a good line is parsed into needs a check of
    // its own.
    const ScriptCommands known = EngineCommands();
    std::vector<ScriptRunner::Command> commands;
    std::string error;
    ASSERT_TRUE(ScriptRunner::Parse(known, "expect-log story # matched\n", "s.txt", commands, error));
    EXPECT_EQ(commands[0].rest, "story # matched");  // log text is kept whole
}

// A number that could never finish, or could not be carried out, is refused with its line.
TEST(ScriptParse, RefusesNumbersThatAreNotFiniteOrOutOfRange) {
    // The first case sits exactly on the limits, which are allowed. Infinity and numbers too large
    // for their type, such as 1e400 or a whole number past 64 bits, get the range message, while
    // NaN is treated as no number at all.
    const ParseCase cases[] = {
        {"wait 3600\nframes 1000000\npress -1e6 1e6\n", ""},
        {"wait inf\n", "s.txt:1: wait needs a number of seconds from 0 to 3600, not \"inf\""},
        {"wait -inf\n", "s.txt:1: wait needs a number of seconds from 0 to 3600, not \"-inf\""},
        {"wait 1e400\n", "s.txt:1: wait needs a number of seconds from 0 to 3600, not \"1e400\""},
        {"wait 3600.5\n", "s.txt:1: wait needs a number of seconds from 0 to 3600, not \"3600.5\""},
        {"wait NaN\n", "s.txt:1: wait needs a number of seconds, not \"NaN\""},
        {"frames 9223372036854775807\n",
         "s.txt:1: frames needs a whole number from 0 to 1000000, not \"9223372036854775807\""},
        {"frames 99999999999999999999\n",
         "s.txt:1: frames needs a whole number from 0 to 1000000, not \"99999999999999999999\""},
        {"frames 1000001\n", "s.txt:1: frames needs a whole number from 0 to 1000000, not \"1000001\""},
        {"press nan 1\n", "s.txt:1: press needs two numbers, not \"nan\""},
        {"\nmove 1 1e300\n", "s.txt:2: move needs two numbers from -1e+06 to 1e+06, not \"1e300\""},
        {"swipe Card inf 0\n", "s.txt:1: swipe needs two numbers of pixels from -1e+06 to 1e+06, not \"inf\""},
    };
    ExpectParses(cases);
}

// A byte order mark opens the file only; raw bytes anywhere else are shown escaped.
TEST(ScriptParse, TakesAByteOrderMarkAndEscapesRawBytesInErrors) {
    const ParseCase cases[] = {
        {"\xEF\xBB\xBFwait 1\nquit\n", ""},
        {"\xEF\xBB\xBF# a comment first\r\nwait 1\r\n", ""},
        {"wait 1\n\xEF\xBB\xBFquit\n", "s.txt:2: unknown command \"\\xef\\xbb\\xbfquit\""},
        {"\x01\x02\x7f\n", "s.txt:1: unknown command \"\\x01\\x02\\x7f\""},
        {"wait 1\x1b[2J\n", "s.txt:1: wait needs a number of seconds, not \"1\\x1b[2J\""},
        {"frames \xff\xfe\n", "s.txt:1: frames needs a whole number, not \"\\xff\\xfe\""},
        // Well-formed UTF-8 text is shown as it is.
        {"s\xC3\xA9" "ance\n", "s.txt:1: unknown command \"s\xC3\xA9" "ance\""},
    };
    ExpectParses(cases);
}

// Gives each test its own engine, command table and journal. A test may call Run more than once:
// the runner is replaced, but the engine, its scene and its frame count carry on, and the journal
// and output keep their lines until cleared.
class ScriptRunTest : public ::testing::Test {
protected:
    // Runs the script the way the program does: the runner before every frame, until it is done.
    void Run(const std::string& text, int maxFrames = 1000) {
        std::vector<ScriptRunner::Command> commands;
        std::string error;
        // ASSERT macros return from the enclosing function, which is why Run returns void.
        ASSERT_TRUE(ScriptRunner::Parse(known, text, "t.txt", commands, error)) << error;
        runner = std::make_unique<ScriptRunner>(engine, known, std::move(commands), "t.txt", glm::ivec2(54, 96));
        runner->SetOutput([this](const std::string& line) { output.push_back(line); });
        for (int i = 0; i < maxFrames; ++i) {
            runner->BeforeFrame();
            // Asked between BeforeFrame and RunFrame, so a script that has just finished gets no
            // extra frame. The exact frame counts in the tests depend on this order.
            if (runner->Finished()) return;
            engine.RunFrame();
        }
    }
    // The journal of a Follower through one drag: press, 18 moves over 0.3 s at 60 fps, release.
    void ExpectDrag(const std::string& from, const std::string& halfway, const std::string& to) const {
        // One entry for the press, 18 for the moves and one for the release. The press is entry 0,
        // so entry n is the nth move: entry 9 is halfway and entry 18 has already arrived, before
        // the pointer goes up at the same place.
        ASSERT_EQ(journal.size(), 20u);
        EXPECT_EQ(journal.front(), "down " + from);
        EXPECT_EQ(journal[9], "at " + halfway);
        EXPECT_EQ(journal[18], "at " + to);
        EXPECT_EQ(journal.back(), "up " + to);
    }

    // Members are destroyed in reverse order, so the runner goes before the engine and table it
    // was built from, and the journal outlives the scene components that hold a pointer to it.
    Journal output;
    Journal journal;
    ScriptCommands known = EngineCommands();
    Engine engine{testsupport::HeadlessOptions()};
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRunTest, WaitAndFramesAdvanceGameTimeExactly) {
    Run("wait 0.5\nframes 3\nwait 0\n");
    EXPECT_FALSE(runner->Failed());
    // 0.5 s at 60 frames a second is 30 frames, plus 3; "wait 0" adds none.
    EXPECT_EQ(engine.GetTime().FrameCount(), 33u);
}

TEST_F(ScriptRunTest, PressAndReleaseReachTheObjectUnderThePointer) {
    struct Tapped : platform::Component {
        Journal* journal = nullptr;
        void OnPointerDown() override { journal->push_back("down@" + std::to_string(GetEngine().GetTime().FrameCount())); }
        void OnPointerUp() override { journal->push_back("up@" + std::to_string(GetEngine().GetTime().FrameCount())); }
    };
    platform::GameObject& target = engine.GetScene().CreateObject("target");
    target.AddComponent<platform::BoxCollider2D>();
    target.AddComponent<Tapped>().journal = &journal;
    // The screen centre is the world origin; the box covers 100 px around it.
    Run("press 540 960\nframes 2\nmove 900 100\nrelease 900 100\nframes 1\n");
    // The press is seen in frame 1, and "frames 2" covers frames 1 and 2, so the release lands in
    // frame 3. By then the pointer is at (900, 100), well outside the box, yet the object that was
    // pressed still gets the up.
    EXPECT_EQ(journal, (Journal{"down@1", "up@3"}));
}

TEST_F(ScriptRunTest, ExpectLogLooksOnlySinceThePreviousCheck) {
    struct Talker : platform::Component {
        void OnUpdate() override {
            // Logs in a single frame, so there is one line to match and a second check cannot find
            // another.
            if (GetEngine().GetTime().FrameCount() == 2) platform::Log::Line("story matched");
        }
    };
    engine.GetScene().CreateObject("talker").AddComponent<Talker>();
    Run("frames 3\nexpect-log story matched\nquit\n");
    EXPECT_FALSE(runner->Failed()) << runner->Error();
    EXPECT_TRUE(engine.QuitRequested());

    // A new engine counts frames from the start again, so its Talker reaches frame 2 and logs once
    // more.
    Engine second{testsupport::HeadlessOptions()};
    second.GetScene().CreateObject("talker").AddComponent<Talker>();
    std::vector<ScriptRunner::Command> commands;
    std::string error;
    ASSERT_TRUE(ScriptRunner::Parse(known, "frames 3\nexpect-log story matched\nexpect-log story matched\n", "t.txt", commands, error));
    ScriptRunner again(second, known, std::move(commands), "t.txt", {54, 96});
    // Bounded, so a script that never finished would end in a failed expectation and not in a
    // hang.
    for (int i = 0; i < 10 && !again.Finished(); ++i) {
        again.BeforeFrame();
        second.RunFrame();
    }
    EXPECT_EQ(again.Error(), "t.txt:3: expected the log line \"story matched\"");
}

TEST_F(ScriptRunTest, DumpWritesOneJsonLineWithFrameTimeSettingsAndAddedFields) {
    engine.GetSettings().SetInt("LEVELS_KEY", 4);
    engine.GetSettings().SetString("lastAdvShowTime", "noon");
    // Added fields come after the engine's and in the order added, so a later one may overwrite.
    known.AddDumpFields([](Engine& e, nlohmann::json& dump) {
        dump["page"] = "Menu";
        // Falls back to 0 if the engine's own fields were not there yet, which the check for 6
        // below would catch.
        dump["seen"] = dump.contains("frame") ? e.GetTime().FrameCount() : 0u;
    });
    // Reads "page" as a string, which throws if the field added above has not been written first.
    known.AddDumpFields([](Engine&, nlohmann::json& dump) { dump["page"] = dump["page"].get<std::string>() + "!"; });
    Run("frames 6\ndump\n");
    ASSERT_EQ(output.size(), 1u);
    const nlohmann::json dump = nlohmann::json::parse(output[0]);
    EXPECT_EQ(dump["frame"], 6);
    // Six frames at 60 a second make 0.1 s; the tolerance allows for rounding in the summed time.
    EXPECT_NEAR(dump["time"].get<double>(), 0.1, 1e-6);
    EXPECT_EQ(dump["sceneLoads"], 0);
    EXPECT_EQ(dump["page"], "Menu!");
    EXPECT_EQ(dump["seen"], 6);
    EXPECT_EQ(dump["settings"]["LEVELS_KEY"], 4);
    EXPECT_EQ(dump["settings"]["lastAdvShowTime"], "noon");
}

// Writes where the pointer goes down, is held and goes up, a line a frame.
struct Follower : platform::Component {
    Journal* journal = nullptr;
    void OnUpdate() override {
        const auto& input = GetEngine().GetInput();
        if (input.PointerPressedThisFrame() || input.PointerReleasedThisFrame() || input.PointerHeld()) {
            const glm::vec2 p = input.PointerPosition();
            // Release is tested first and press second, so a frame is written as "at" only when
            // neither happened in it. The casts cut off fractions and do not round.
            journal->push_back(std::string(input.PointerReleasedThisFrame() ? "up " : input.PointerPressedThisFrame() ? "down " : "at ") +
                               std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
        }
    }
};

// A command of the test's own: `slide NAME` drags from where `from` says NAME is to (180, 0).
ScriptStart ParseSlide(ScriptArgs& args) {
    // An empty start tells the parser that the arguments were refused; the message, such as "slide
    // takes 1 argument", comes from Count.
    if (!args.Count(1)) return {};
    const std::string name = args[0];
    // Keeps its own copy of the name, as it runs long after the parse that args belonged to.
    return [name](ScriptContext& context) {
        // Looked up when the command starts and not when it is parsed, so an unknown name is a run
        // error with the script's line, and the drag is never begun.
        const platform::ScriptLocate from = [name](std::string& error) -> std::optional<glm::vec2> {
            if (name == "Boy") return glm::vec2(0, 1800);
            error = "no \"" + name + "\" to slide";
            return std::nullopt;
        };
        return platform::DragBetween(context, from, [](std::string&) { return std::optional<glm::vec2>(glm::vec2(180, 0)); });
    };
}

TEST_F(ScriptRunTest, AddedCommandsParseTheirArgumentsAndDragOverThreeTenths) {
    ASSERT_TRUE(known.Add("slide", ParseSlide));
    // A taken name keeps its first meaning: "wait Boy" is still a bad wait, not a slide.
    EXPECT_FALSE(known.Add("wait", ParseSlide));
    std::vector<ScriptRunner::Command> commands;
    std::string error;
    EXPECT_FALSE(ScriptRunner::Parse(known, "wait 1\nslide\n", "t.txt", commands, error));
    EXPECT_EQ(error, "t.txt:2: slide takes 1 argument");
    EXPECT_FALSE(ScriptRunner::Parse(known, "wait Boy\n", "t.txt", commands, error));
    EXPECT_EQ(error, "t.txt:1: wait needs a number of seconds, not \"Boy\"");

    engine.GetScene().CreateObject("f").AddComponent<Follower>().journal = &journal;
    Run("slide Boy\n");
    EXPECT_FALSE(runner->Failed()) << runner->Error();
    // Halfway from (0, 1800) to (180, 0) is (90, 900).
    ExpectDrag("0,1800", "90,900", "180,0");

    journal.clear();
    Run("frames 1\nslide Girl\n");
    EXPECT_EQ(runner->Error(), "t.txt:2: no \"Girl\" to slide");
    EXPECT_TRUE(journal.empty()) << "nothing is pressed when the start is not found";
}

// A 200 x 100 UI element centred at `centre` on the reference screen, a button when asked.
platform::GameObject& Element(Engine& engine, const std::string& name, glm::vec2 centre, platform::Button** button = nullptr) {
    platform::Scene& scene = engine.GetScene();
    platform::GameObject* canvas = scene.Find("Canvas");
    // The first element creates the canvas and later ones share it.
    if (canvas == nullptr) {
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<platform::RectTransform>();
        canvas->AddComponent<platform::Canvas>();
    }
    platform::GameObject& object = scene.CreateObject(name, canvas);
    auto& rect = object.AddComponent<platform::RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetSizeDelta({200.0f, 100.0f});
    // The anchor is the top left corner and anchored y grows upwards, while `centre` counts down
    // from the top, hence the minus: 600 px down is y = -600.
    rect.SetAnchoredPosition({centre.x, -centre.y});
    object.AddComponent<platform::Image>();
    if (button != nullptr) *button = &object.AddComponent<platform::Button>();
    return object;
}

TEST_F(ScriptRunTest, SwipeDragsFromAnElementsCentreByTheGivenPixels) {
    std::vector<ScriptRunner::Command> commands;
    std::string error;
    for (const ParseCase& c : {ParseCase{"swipe List 10\n", "t.txt:1: swipe takes 3 arguments"},
                               ParseCase{"swipe List left 0\n", "t.txt:1: swipe needs two numbers of pixels, not \"left\""}}) {
        EXPECT_FALSE(ScriptRunner::Parse(known, c.script, "t.txt", commands, error));
        EXPECT_EQ(error, c.error);
    }
    Element(engine, "List", {540, 600});
    engine.GetScene().CreateObject("f").AddComponent<Follower>().journal = &journal;
    Run("swipe List -360 30\n");
    EXPECT_FALSE(runner->Failed()) << runner->Error();
    // From the centre (540, 600), adding (-360, 30) ends at (180, 630), with (360, 615) halfway.
    ExpectDrag("540,600", "360,615", "180,630");

    journal.clear();
    Run("swipe Nothing 10 0\n");
    EXPECT_EQ(runner->Error(), "t.txt:1: no active element named \"Nothing\"");
    EXPECT_TRUE(journal.empty());
}

TEST_F(ScriptRunTest, ClickAsksForAButtonOutOfViewToBeBroughtInFirst) {
    platform::Button* button = nullptr;
    platform::GameObject& card = Element(engine, "Card", {1700, 500}, &button);
    int clicks = 0;
    button->onClick = [&clicks] { ++clicks; };
    // Brings "Card" 400 px nearer a frame, as a list scrolling it in would; knows nothing else.
    int asked = 0;
    // Returning true says the name was handled and the button may be on its way; false leaves it
    // to others.
    known.AddButtonReveal([&asked, &card](Engine&, const std::string& name) {
        if (name != "Card") return false;
        ++asked;
        auto* rect = card.GetComponent<platform::RectTransform>();
        rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(400.0f, 0.0f));
        return true;
    });
    Run("click Card\n");
    EXPECT_FALSE(runner->Failed()) << runner->Error();
    // The screen is 1080 wide, so 1300 is still out of view and a second request is needed.
    EXPECT_EQ(asked, 2);  // 1700 -> 1300 -> 900, on the screen
    EXPECT_EQ(clicks, 1);

    // A reveal that never gets there gives up after its frames, and then the click fails.
    card.SetActive(false);
    asked = 0;
    Run("click Card\n");
    EXPECT_EQ(runner->Error(), "t.txt:1: no active button named \"Card\"");
    // The reveal keeps answering true, but an inactive card never becomes clickable, so the limit
    // on frames is what ends the wait.
    EXPECT_EQ(asked, ScriptCommands::kRevealFrames);
    EXPECT_EQ(clicks, 1);
}

// The dump lists what `click` could press now: active, interactable buttons on the screen.
TEST_F(ScriptRunTest, DumpListsTheButtonsThatCanBePressedWithTheirCentres) {
    platform::Button* button = nullptr;
    Element(engine, "Play", {540, 1200}, &button);
    Element(engine, "Shop", {200, 300}, &button);
    Element(engine, "Hidden", {300, 300}, &button).SetActive(false);
    Element(engine, "Greyed", {400, 300}, &button);
    // `button` is overwritten by each Element call that is given it, so here it still points at
    // "Greyed".
    button->interactable = false;
    Element(engine, "Offscreen", {1700, 500}, &button);
    Element(engine, "Picture", {100, 100});  // no button
    Run("frames 1\ndump\n");
    ASSERT_EQ(output.size(), 1u);
    // Compares the whole object, so a button listed by mistake fails the test just as a missing
    // one does.
    EXPECT_EQ(nlohmann::json::parse(output[0])["buttons"], nlohmann::json::parse(R"({"Play": [540, 1200], "Shop": [200, 300]})"));
}

TEST_F(ScriptRunTest, ClickOnAMissingButtonFailsClearly) {
    Run("frames 1\nclick Nothing\n");
    EXPECT_EQ(runner->Error(), "t.txt:2: no active button named \"Nothing\"");
}

// The rest of the line names the key, so names with spaces work; runs of spaces count as one.
TEST_F(ScriptRunTest, KeyGoesDownForOneFrame) {
    struct KeyWatch : platform::Component {
        Journal* journal = nullptr;
        void OnUpdate() override {
            for (const char* key : {"Escape", "Left Shift"})
                if (GetEngine().GetInput().KeyDown(key))
                    journal->push_back(std::string(key) + "@" + std::to_string(GetEngine().GetTime().FrameCount()));
        }
    };
    engine.GetScene().CreateObject("k").AddComponent<KeyWatch>().journal = &journal;
    Run("frames 2\nkey Escape\nframes 3\nkey Left   Shift # the one on the left\nframes 2\n");
    // "key" itself uses up no frame: Escape is down in frame 3, the first of the next three, and
    // Left Shift follows in frame 6. A key still reported down a frame later would add a second
    // entry.
    EXPECT_EQ(journal, (Journal{"Escape@3", "Left Shift@6"}));
}

}  // namespace
