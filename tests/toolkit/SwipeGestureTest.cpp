/*
 * Drives the swipe component with injected pointer events on a headless engine and checks what
 * reaches the listeners of the static OnSwipe event. A stroke is a press, a number of frames and a
 * release, so its speed follows from the distance and the frame rate of the engine. The listener
 * writes each report into `heard`, which the tests read back afterwards. The event belongs to the
 * class and not to an engine, so a test that builds a second engine has to take its old listener
 * off first.
 */
#include "toolkit/SwipeGesture.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace {

using game::SwipeGesture;

struct Heard {
    std::string direction;
    glm::vec3 rotation;
    glm::vec3 playerRotation;
};

// A headless engine with one swipe component and, once Listen is called, a listener that writes
// down every swipe. Pointer positions are the engine's: reference-screen pixels, y down.
class SwipeGestureTest : public ::testing::Test {
protected:
    void Start(double fps = 60.0) {
        // Replacing the engine does not drop a listener of the static event. Left in place, it
        // would write into the same `heard` as the next one, and each swipe would be counted twice
        // where the table expects one.
        SwipeGesture::OnSwipe.Remove(subscription);  // the listener of an earlier case
        heard.clear();
        engine = std::make_unique<platform::Engine>(testsupport::HeadlessOptions(fps));
        engine->GetScene().CreateObject("Swipe").AddComponent<SwipeGesture>();
    }
    void Listen() {
        // Kept apart from Start so that a test can press the pointer before anyone listens. The
        // callback captures the fixture, and the returned id is what Remove needs later.
        subscription = SwipeGesture::OnSwipe.Add([this](const std::string& direction, const glm::vec3& rotation,
                                                        const glm::vec3& playerRotation) {
            heard.push_back({direction, rotation, playerRotation});
        });
    }
    // Pressed at `from`, released at `to` `frames` frames later.
    void Stroke(glm::vec2 from, glm::vec2 to, int frames) {
        // The press is taken in by the first of the frames run next, and the release by the extra
        // frame at the end, so the two are exactly `frames` frames apart: 12 at 60 frames a second
        // is 0.2 s.
        engine->GetInput().InjectPointerDown(from);
        engine->RunFrames(frames);
        engine->GetInput().InjectPointerUp(to);
        engine->RunFrame();
    }
    std::vector<std::string> Directions() const {
        std::vector<std::string> out;
        for (const Heard& h : heard) out.push_back(h.direction);
        return out;
    }

    // Declared before the engine, so it is constructed before it and destroyed after it.
    testsupport::CleanStatics statics;
    std::unique_ptr<platform::Engine> engine;
    std::vector<Heard> heard;
    SwipeGesture::Swipe::Subscription subscription = 0;
};

// Each case gets a fresh engine at its own frame rate, then one stroke. An empty direction means
// that the listener must hear nothing at all.
TEST_F(SwipeGestureTest, AQuickStraightStrokeIsOneOfFourDirectionsWithItsTurns) {
    struct Case {
        const char* name;
        double fps;
        glm::vec2 from, to;  // y down, as the window reports
        int frames;
        const char* direction;  // "" for no swipe
    };
    // About 259.8 and exactly half of 300, 150. Used as (c30, s30) they give a stroke 30 degrees
    // off the horizontal, and swapped one of 60 degrees, both 300 px long.
    const float c30 = 300.0f * std::cos(glm::radians(30.0f));
    const float s30 = 300.0f * std::sin(glm::radians(30.0f));
    // Both limits are strict. 125 px in 16 frames of 1/64 s is 125 / 0.25 = 500 px/s and is
    // refused, while 126 px makes 504 and passes. 20 px in one frame is 1280 px/s, so there only
    // the length can refuse it. On an exact diagonal neither axis wins; 301 px across against 300
    // px up is enough for "right".
    const Case cases[] = {
        {"300 px right in 0.2 s: 1500 px/s", 60, {300, 1000}, {600, 1000}, 12, "right"},
        {"300 px right in 1 s: 300 px/s", 60, {300, 1000}, {600, 1000}, 60, ""},
        {"left", 60, {600, 1000}, {300, 1000}, 12, "left"},
        {"towards the top of the window is up", 60, {500, 1200}, {500, 900}, 12, "up"},
        {"towards the bottom is down", 60, {500, 900}, {500, 1200}, 12, "down"},
        {"30 degrees above the horizontal", 60, {300, 1000}, {300 + c30, 1000 - s30}, 12, "right"},
        {"60 degrees above the horizontal", 60, {300, 1000}, {300 + s30, 1000 - c30}, 12, "up"},
        {"30 degrees below, to the left", 60, {600, 1000}, {600 - c30, 1000 + s30}, 12, "left"},
        // At 64 frames a second every frame is exactly 1/64 s, so the thresholds are met exactly.
        {"exactly 500 px/s", 64, {300, 1000}, {425, 1000}, 16, ""},
        {"just over 500 px/s", 64, {300, 1000}, {426, 1000}, 16, "right"},
        {"exactly 20 px", 64, {300, 1000}, {300, 980}, 1, ""},
        {"just over 20 px", 64, {300, 1000}, {300, 979}, 1, "up"},
        {"the diagonal up and right", 60, {300, 1000}, {600, 700}, 12, ""},
        {"the diagonal up and left", 60, {600, 1000}, {300, 700}, 12, ""},
        {"the diagonal down and left", 60, {600, 700}, {300, 1000}, 12, ""},
        {"the diagonal down and right", 60, {300, 700}, {600, 1000}, 12, ""},
        {"a hair off the diagonal", 60, {300, 1000}, {601, 700}, 12, "right"},
    };
    // First the rotation, then the player's rotation. They agree for left and right but differ for
    // up and down. The checks below compare them with ==, so the component has to report exactly
    // these numbers.
    const std::map<std::string, std::pair<glm::vec3, glm::vec3>> turns = {
        {"right", {{0, 0, -90}, {0, 0, -90}}},
        {"left", {{0, 0, 90}, {0, 0, 90}}},
        {"up", {{90, 0, 0}, {0, 0, 0}}},
        {"down", {{-90, 0, 0}, {0, 0, 180}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.fps);
        Listen();
        Stroke(c.from, c.to, c.frames);
        if (std::string(c.direction).empty()) {
            // The message is evaluated only when the check fails, and then there is a first entry
            // to read.
            EXPECT_TRUE(heard.empty()) << heard.front().direction;
            continue;
        }
        // The entry is indexed below, so a wrong count has to end the test here, including the
        // cases still to come.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].direction, c.direction);
        EXPECT_EQ(heard[0].rotation, turns.at(c.direction).first);
        EXPECT_EQ(heard[0].playerRotation, turns.at(c.direction).second);
    }
}

// When both events arrive before the same frame, the press counts and the release is dropped, so
// the stroke stays open for a later release.
TEST_F(SwipeGestureTest, APressAndAReleaseInOneFrameAreOnlyAPress) {
    Start();
    Listen();
    engine->GetInput().InjectPointerDown({300, 1000});
    engine->GetInput().InjectPointerUp({600, 1000});
    engine->RunFrame();
    EXPECT_TRUE(heard.empty());

    // The stroke is measured from that press.
    engine->RunFrames(11);
    // No second press is injected. This release falls 12 frames after the press: 600 px from x =
    // 300 in 0.2 s, which is 3000 px/s.
    engine->GetInput().InjectPointerUp({900, 1000});
    engine->RunFrame();
    EXPECT_EQ(Directions(), std::vector<std::string>{"right"});
}

// The direction shows which starting point was used. A remembered press at (100, 1000) would make
// this a level stroke of 300 px, "right"; starting from the corner, the 920 px of height outweigh
// the 400 px of width.
TEST_F(SwipeGestureTest, WithoutAListenerNothingIsRecordedNotEvenThePress) {
    Start();
    engine->GetInput().InjectPointerDown({100, 1000});
    engine->RunFrames(3);
    Listen();
    engine->GetInput().InjectPointerUp({400, 1000});
    engine->RunFrame();
    // Measured from the bottom-left corner at time 0, not from the press: (400, 920) is up.
    EXPECT_EQ(Directions(), std::vector<std::string>{"up"});

    // With the last listener gone, even a full stroke of 1500 px/s leaves nothing in the list.
    SwipeGesture::OnSwipe.Remove(subscription);
    heard.clear();
    Stroke({300, 1000}, {600, 1000}, 12);
    EXPECT_TRUE(heard.empty());
}

// Each component measures the stroke by itself and raises the shared event, so two components and
// two listeners make four calls, two for each listener.
TEST_F(SwipeGestureTest, EveryActiveComponentReportsTheStrokeToEveryListener) {
    Start();
    platform::GameObject& second = engine->GetScene().CreateObject("Second swipe");
    second.AddComponent<SwipeGesture>();
    Listen();
    int others = 0;
    SwipeGesture::OnSwipe.Add([&others](const std::string&, const glm::vec3&, const glm::vec3&) { ++others; });

    Stroke({500, 900}, {500, 1200}, 12);
    EXPECT_EQ(Directions(), (std::vector<std::string>{"down", "down"}));
    EXPECT_EQ(others, 2);

    // An inactive object's component no longer reports, so the same stroke is now heard once.
    second.SetActive(false);
    heard.clear();
    Stroke({500, 900}, {500, 1200}, 12);
    EXPECT_EQ(Directions(), std::vector<std::string>{"down"});
}

}  // namespace
