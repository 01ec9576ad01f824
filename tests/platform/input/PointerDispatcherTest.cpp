#include "platform/input/PointerDispatcher.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

using platform::BoxCollider2D;
using platform::Component;
using platform::Engine;
using platform::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Notes "<frame> <object> down|up" into a log the test owns.
class PressRecorder : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown() override { Note("down"); }
    void OnPointerUp() override { Note("up"); }
    void OnPointerCancel() override { Note("cancel"); }

private:
    void Note(const char* what) {
        log->push_back(std::to_string(GetEngine().GetTime().FrameCount()) + " " + Object().Name() + " " + what);
    }
};

// No camera: the default view, 100 pixels a unit with the world origin at the screen centre
// (540, 960). Screen (540 + 100x, 960 - 100y) is world (x, y).
glm::vec2 ScreenAt(float x, float y) { return {540.0f + 100.0f * x, 960.0f - 100.0f * y}; }

class PointerDispatch : public ::testing::Test {
protected:
    GameObject& Button(const std::string& name, glm::vec2 at, float z = 0.0f) {
        GameObject& o = engine.GetScene().CreateObject(name);
        o.SetPosition({at, z});
        o.AddComponent<BoxCollider2D>();
        o.AddComponent<PressRecorder>().log = &log;
        return o;
    }
    platform::Input& In() { return engine.GetInput(); }

    std::vector<std::string> log;  // outlives the engine
    Engine engine{Engine::Options{}};
};

TEST_F(PointerDispatch, PressAndReleaseReachTheTopmostOfOverlappingObjects) {
    struct Case {
        const char* name;
        float firstZ;
        float secondZ;
        const char* expectedTop;
    };
    const std::vector<Case> cases = {
        {"same z: the newer one", 0.0f, 0.0f, "second"},
        {"first nearer the camera", -1.0f, 0.0f, "first"},
        {"second further away", 0.0f, 2.0f, "first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        GameObject& first = Button("first", {0.2f, 0.0f}, c.firstZ);
        GameObject& second = Button("second", {-0.2f, 0.1f}, c.secondZ);
        In().InjectPointerDown(ScreenAt(0.0f, 0.0f));
        engine.RunFrame();
        In().InjectPointerUp(ScreenAt(0.0f, 0.0f));
        engine.RunFrame();
        const std::string top = c.expectedTop;
        const uint64_t frame = engine.GetTime().FrameCount();
        EXPECT_THAT(log, ElementsAre(std::to_string(frame - 1) + " " + top + " down",
                                     std::to_string(frame) + " " + top + " up"));
        engine.GetScene().DestroyImmediate(first);
        engine.GetScene().DestroyImmediate(second);
    }
}

// A collider that takes no presses lets them through to whatever lies under it.
TEST_F(PointerDispatch, PressesPassThroughCollidersThatAreNoPointerTarget) {
    Button("under", {0.0f, 0.0f});
    GameObject& cover = Button("cover", {0.1f, 0.0f});
    cover.GetComponent<BoxCollider2D>()->SetPointerTarget(false);
    In().InjectPointerDown(ScreenAt(0.0f, 0.0f));
    engine.RunFrame();
    In().InjectPointerUp(ScreenAt(0.0f, 0.0f));
    engine.RunFrame();
    In().InjectPointerDown(ScreenAt(0.55f, 0.0f));  // the cover alone
    engine.RunFrame();
    EXPECT_THAT(log, ElementsAre("1 under down", "2 under up"));
}

TEST_F(PointerDispatch, ReleaseGoesToThePressedObjectWhereverThePointerIs) {
    GameObject& pressed = Button("pressed", {0.0f, 0.0f});
    Button("other", {3.0f, 0.0f});
    In().InjectPointerDown(ScreenAt(0.0f, 0.0f));
    engine.RunFrame();
    EXPECT_EQ(engine.GetPointer().PressedObject().Get(), &pressed);
    In().InjectPointerMove(ScreenAt(1.5f, 0.0f));
    engine.RunFrame();
    In().InjectPointerUp(ScreenAt(3.0f, 0.0f));  // over "other"
    engine.RunFrame();
    EXPECT_THAT(log, ElementsAre("1 pressed down", "3 pressed up"));
    EXPECT_FALSE(engine.GetPointer().PressedObject());
}

TEST_F(PointerDispatch, PressAndReleaseInOneFrameGoDownThenUp) {
    Button("button", {0.0f, 0.0f});
    In().InjectPointerDown(ScreenAt(0.0f, 0.0f));
    In().InjectPointerUp(ScreenAt(4.0f, 0.0f));  // the press counts where it went down
    engine.RunFrame();
    EXPECT_THAT(log, ElementsAre("1 button down", "1 button up"));
}

TEST_F(PointerDispatch, PressesThatReachNoObject) {
    Button("button", {0.0f, 0.0f});
    std::vector<glm::vec2> asked;
    engine.GetPointer().SetUiHitTest([&asked](const glm::vec2& screen) {
        asked.push_back(screen);
        return screen.y > 1500.0f;  // a bar along the bottom of the screen
    });

    // Empty space.
    In().InjectPointerDown(ScreenAt(3.0f, 3.0f));
    engine.RunFrame();
    In().InjectPointerUp(ScreenAt(0.0f, 0.0f));
    engine.RunFrame();
    // A button under the UI bar: the bar takes the press.
    GameObject& low = Button("low", {0.0f, -7.0f});
    In().InjectPointerDown(ScreenAt(0.0f, -7.0f));
    engine.RunFrame();
    EXPECT_FALSE(engine.GetPointer().PressedObject());
    In().InjectPointerUp(ScreenAt(0.0f, -7.0f));
    engine.RunFrame();

    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(asked, ElementsAre(ScreenAt(3.0f, 3.0f), ScreenAt(0.0f, -7.0f)));
    // Outside the bar the same object takes presses.
    low.SetPosition({0.0f, 0.0f, -1.0f});
    In().InjectPointerDown(ScreenAt(0.0f, 0.0f));
    engine.RunFrame();
    EXPECT_THAT(log, ElementsAre("5 low down"));
}

TEST_F(PointerDispatch, PressedObjectThatWentAwayHearsNoRelease) {
    GameObject& hidden = Button("hidden", {0.0f, 0.0f});
    GameObject& destroyed = Button("destroyed", {3.0f, 0.0f});
    In().InjectPointerDown(ScreenAt(0.0f, 0.0f));
    engine.RunFrame();
    hidden.SetActive(false);
    In().InjectPointerUp(ScreenAt(0.0f, 0.0f));
    engine.RunFrame();
    hidden.SetActive(true);  // the press was forgotten with the release
    engine.RunFrame();

    In().InjectPointerDown(ScreenAt(3.0f, 0.0f));
    engine.RunFrame();
    engine.GetScene().DestroyImmediate(destroyed);
    In().InjectPointerUp(ScreenAt(3.0f, 0.0f));
    engine.RunFrame();
    EXPECT_THAT(log, ElementsAre("1 hidden down", "4 destroyed down"));
    EXPECT_FALSE(engine.GetPointer().PressedObject());
}

TEST_F(PointerDispatch, ANewPressEndsOneWhoseReleaseWasLost) {
    Button("first", {0.0f, 0.0f});
    Button("second", {3.0f, 0.0f});
    In().InjectPointerDown(ScreenAt(0.0f, 0.0f));
    engine.RunFrame();
    In().InjectPointerDown(ScreenAt(3.0f, 0.0f));  // no Up in between (focus lost mid-press)
    engine.RunFrame();
    In().InjectPointerUp(ScreenAt(3.0f, 0.0f));
    engine.RunFrame();
    EXPECT_THAT(log, ElementsAre("1 first down", "2 first up", "2 second down", "3 second up"));
}

TEST_F(PointerDispatch, PressesMapThroughTheMainCamera) {
    GameObject& eye = engine.GetScene().CreateObject("camera");
    eye.SetPosition({10.0f, 5.0f, -10.0f});
    eye.AddComponent<platform::Camera>().orthographicSize = 4.8f;  // 200 pixels a unit
    Button("far", {10.5f, 5.0f}).GetComponent<BoxCollider2D>()->size = {0.2f, 0.2f};
    In().InjectPointerDown({540.0f + 100.0f, 960.0f});  // half a unit right of the centre
    engine.RunFrame();
    EXPECT_THAT(log, ElementsAre("1 far down"));
}

// Something covering the screen mid-press cancels it: the pressed object hears so once, the
// release goes nowhere, and the next press works as ever. With nothing pressed it does nothing.
TEST_F(PointerDispatch, ACancelledPressHearsCancelAndNoRelease) {
    Button("button", {0.0f, 0.0f});
    engine.GetPointer().Cancel();
    In().InjectPointerDown(ScreenAt(0.0f, 0.0f));
    engine.RunFrame();
    engine.GetPointer().Cancel();
    engine.GetPointer().Cancel();
    EXPECT_FALSE(engine.GetPointer().PressedObject());
    In().InjectPointerUp(ScreenAt(0.0f, 0.0f));
    engine.RunFrame();
    In().InjectPointerDown(ScreenAt(0.0f, 0.0f));
    engine.RunFrame();
    In().InjectPointerUp(ScreenAt(0.0f, 0.0f));
    engine.RunFrame();
    EXPECT_THAT(log, ElementsAre("1 button down", "1 button cancel", "3 button down", "4 button up"));
}

}  // namespace
