/*
 * Checks the conversion between screen pixels and world units for an orthographic camera, and
 * which camera the Engine uses for its own conversion. Screen y grows downwards and world y
 * upwards, with the camera's position at the screen centre. MakeCamera puts a configured camera in
 * the scene and the tests convert points through it or through the Engine. Tests that loop over
 * cameras destroy each one before making the next.
 */
#include "platform/render/Camera.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

using platform::Camera;
using platform::Engine;
using platform::GameObject;

namespace {

constexpr float kTolerance = 1e-4f;
const glm::vec2 kReferenceScreen{1080.0f, 1920.0f};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

// A camera whose fields are set before it is created (the object starts inactive).
Camera& MakeCamera(Engine& engine, const std::string& name, glm::vec2 at, float size = 9.6f, bool isMain = true) {
    GameObject& o = engine.GetScene().CreateObject(name);
    o.SetActive(false);
    o.SetPosition({at, -10.0f});
    Camera& camera = o.AddComponent<Camera>();
    camera.orthographicSize = size;
    camera.isMain = isMain;
    // Activating last means the camera goes live with its size and isMain already set.
    o.SetActive(true);
    return camera;
}

// The size is half the visible height in units: 9.6 shows 19.2 units over 1920 pixels, or 100
// pixels a unit. Screen (640, 860) is 100 pixels right of and 100 above the centre (540, 960),
// hence world (1, 1).
TEST(CameraMapping, ReferenceScreenMapsAtOneHundredPixelsAUnit) {
    struct Case {
        glm::vec2 cameraAt;
        float size;
        glm::vec2 screen;
        glm::vec2 world;
    };
    const std::vector<Case> cases = {
        {{0, 0}, 9.6f, {540, 960}, {0, 0}},
        {{0, 0}, 9.6f, {0, 0}, {-5.4f, 9.6f}},
        {{0, 0}, 9.6f, {1080, 1920}, {5.4f, -9.6f}},
        {{0, 0}, 9.6f, {640, 860}, {1.0f, 1.0f}},
        {{3, -2}, 9.6f, {540, 960}, {3, -2}},
        {{3, -2}, 9.6f, {0, 0}, {-2.4f, 7.6f}},
        {{0, 0}, 4.8f, {0, 0}, {-2.7f, 4.8f}},  // zoomed in: 200 pixels a unit
    };
    Engine engine{Engine::Options{}};
    for (const Case& c : cases) {
        Camera& camera = MakeCamera(engine, "camera", c.cameraAt, c.size);
        const std::string what = "camera (" + std::to_string(c.cameraAt.x) + "," + std::to_string(c.cameraAt.y) +
                                 ") size " + std::to_string(c.size) + " screen (" + std::to_string(c.screen.x) + "," +
                                 std::to_string(c.screen.y) + ")";
        ExpectNear(camera.ScreenToWorld(c.screen, kReferenceScreen), c.world, what);
        ExpectNear(camera.WorldToScreen(c.world, kReferenceScreen), c.screen, what);
        // Frees the main camera's place for the next round; the camera reference is dead after
        // this.
        engine.GetScene().DestroyImmediate(camera.Object());
    }
}

TEST(CameraMapping, ScreenToWorldAndBackRoundTrips) {
    Engine engine{Engine::Options{}};
    const std::vector<glm::vec2> screens = {{1080, 1920}, {720, 1280}, {1920, 1080}, {1, 1}};
    const std::vector<glm::vec2> points = {{0, 0}, {17.5f, 3.25f}, {-200, 900}, {1080, 1920}};
    for (float size : {9.6f, 2.0f, 30.0f}) {
        Camera& camera = MakeCamera(engine, "camera", {-4.5f, 12.0f}, size);
        for (const glm::vec2& screen : screens)
            for (const glm::vec2& p : points) {
                const glm::vec2 back = camera.WorldToScreen(camera.ScreenToWorld(p, screen), screen);
                // Looser than kTolerance, since floats near 1920 are already about 0.00012 apart.
                EXPECT_NEAR(back.x, p.x, 1e-3f) << size;
                EXPECT_NEAR(back.y, p.y, 1e-3f) << size;
            }
        engine.GetScene().DestroyImmediate(camera.Object());
    }
}

TEST(CameraMapping, FirstMainCameraIsTheEnginesCamera) {
    platform::LogCapture capture;
    Engine engine{Engine::Options{}};
    EXPECT_EQ(engine.MainCamera(), nullptr);
    // With no main camera the engine falls back to a view centred on the origin with size 9.6.
    ExpectNear(engine.ScreenToWorld({0, 0}), {-5.4f, 9.6f}, "default view");

    MakeCamera(engine, "minimap", {50, 50}, 9.6f, false);
    EXPECT_EQ(engine.MainCamera(), nullptr);
    Camera& main = MakeCamera(engine, "main", {2, 1}, 4.8f);
    MakeCamera(engine, "extra", {-7, 0});
    EXPECT_EQ(engine.MainCamera(), &main);
    EXPECT_EQ(capture.Count("Camera on \"extra\" is marked main, but the camera on \"main\" already is; it stays a "
                            "secondary camera"),
              1);
    ExpectNear(engine.ScreenToWorld({540, 960}), {2, 1}, "main camera centre");
    // Size 4.8 shows 2.7 units to either side of the centre and 4.8 above it: 2 - 2.7 = -0.7 and 1
    // + 4.8 = 5.8.
    ExpectNear(engine.ScreenToWorld({0, 0}), {-0.7f, 5.8f}, "main camera corner");

    engine.GetScene().DestroyImmediate(main.Object());
    // "extra" is still in the scene and still marked main, yet it does not take over.
    EXPECT_EQ(engine.MainCamera(), nullptr);
    ExpectNear(engine.ScreenToWorld({0, 0}), {-5.4f, 9.6f}, "default view again");
}

TEST(CameraMapping, UnusableSizeMapsToTheCentreAndLogsOnce) {
    platform::LogCapture capture;
    Engine engine{Engine::Options{}};
    for (float size : {0.0f, -3.0f}) {
        Camera& camera = MakeCamera(engine, "flat", {1, 2}, size);
        // Drops anything logged while the camera was created, so the count below covers the three
        // conversions only.
        capture.Clear();
        ExpectNear(camera.ScreenToWorld({0, 0}, kReferenceScreen), {1, 2}, "screen to world");
        ExpectNear(camera.ScreenToWorld({900, 10}, kReferenceScreen), {1, 2}, "screen to world");
        ExpectNear(camera.WorldToScreen({5, 5}, kReferenceScreen), {540, 960}, "world to screen");
        // The message comes once per camera: the second size uses a new camera and is expected to
        // log again.
        EXPECT_EQ(capture.Entries().size(), 1u) << size;
        engine.GetScene().DestroyImmediate(camera.Object());
    }
}

}  // namespace
