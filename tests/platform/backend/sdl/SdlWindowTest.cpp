/*
 * Opens a real window and checks its size, when it presents a frame, and how pointer input reaches
 * the user interface. Pointer events are posted to the queue, pumped by the window and then acted
 * on when the engine runs a frame, so the order of those two calls matters. The window is 540 by
 * 960 pixels and the interface is laid out at 1080 by 1920, so one window pixel equals two
 * reference units.
 */
#include "platform/backend/sdl/SdlWindow.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/SdlEventQueue.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

using platform::DrawItem;
using platform::DrawList;
using platform::Engine;
using platform::SdlBackend;
using platform::Window;

namespace {

// Needs a display (run under Xvfb to include it); skipped where there is none.
class SdlWindowTest : public ::testing::Test {
protected:
    // Skipping or failing here keeps the test body from running, so the tests can use the window
    // without a null check.
    void SetUp() override {
        if (!backend->DisplayAvailable()) GTEST_SKIP() << "no display";
        std::string error;
        window = backend->OpenWindow(engine, {0, 0}, error);
        ASSERT_NE(window, nullptr) << error;
    }

    static Engine::Options Windowed(const std::shared_ptr<SdlBackend>& backend) {
        Engine::Options options;
        options.backend = backend;
        options.identity.title = "Window Test";
        return options;
    }

    // Members are built from top to bottom and destroyed in reverse: the engine needs the backend,
    // and the window goes before both.
    std::shared_ptr<SdlBackend> backend = std::make_shared<SdlBackend>(SdlBackend::Kind::Windowed);
    Engine engine{Windowed(backend)};
    std::unique_ptr<Window> window;
};

TEST_F(SdlWindowTest, OpensPortraitWithTheIdentitysTitleAndSetsTheDetailScale) {
    EXPECT_EQ(window->PixelSize(), glm::ivec2(Window::kDefaultWidth, Window::kDefaultHeight));
    // 540 window pixels for 1080 reference units.
    EXPECT_FLOAT_EQ(engine.GetRenderer().DetailScale(), 0.5f);
    EXPECT_EQ(window->PresentedFrames(), 0u);
    EXPECT_EQ(window->Title(), "Window Test");
}

TEST_F(SdlWindowTest, StillFramesAreNotPresentedAgain) {
    DrawList list;
    DrawItem item;
    item.center = {540, 960};
    item.size = {100, 100};
    list.Add(item);
    // Present returns true only when it shows a frame; the same list again gives false and leaves
    // the counter alone.
    EXPECT_TRUE(window->Present(list));
    EXPECT_FALSE(window->Present(list));
    EXPECT_FALSE(window->Present(list));
    EXPECT_EQ(window->PresentedFrames(), 1u);

    item.center.x += 1.0f;
    DrawList moved;
    moved.Add(item);
    EXPECT_TRUE(window->Present(moved));
    EXPECT_FALSE(window->Present(moved));
    engine.GetRenderer().SetClearColor({0, 0, 0, 1});
    EXPECT_TRUE(window->Present(moved)) << "a new background is a new picture";
    EXPECT_TRUE(window->Present(DrawList{}));
    // The first list, the moved item, the new background and the empty list make four.
    EXPECT_EQ(window->PresentedFrames(), 4u);
}

TEST_F(SdlWindowTest, PumpingWithNothingWaitingChangesNothing) {
    window->PumpEvents();
    engine.RunFrame();
    EXPECT_FALSE(engine.QuitRequested());
}

}  // namespace

namespace {

// One pointer event at window pixel (x, y) of the 540 x 960 window, from the mouse or a finger.
void Push(bool touch, platform::PointerPhase phase, float x, float y) {
    // Touch positions are fractions of the window and mouse positions are pixels: x 270 is posted
    // as 0.5 for a finger and as 270 for the mouse.
    if (touch)
        platform::PostTouchEvent(phase, {x / 540.0f, y / 960.0f}, 7);
    else
        platform::PostMouseEvent(phase, {x, y});
}

TEST_F(SdlWindowTest, MouseAndTouchDragAScrollViewByWhatThePointerCovers) {
    platform::Scene& scene = engine.GetScene();
    platform::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    platform::GameObject& view = scene.CreateObject("View", &canvas);
    view.AddComponent<platform::RectTransform>().SetSizeDelta({1080.0f, 600.0f});
    view.AddComponent<platform::Image>();
    auto& scroll = view.AddComponent<platform::ScrollView>();
    scroll.vertical = false;
    platform::GameObject& content = scene.CreateObject("Content", &view);
    auto& rect = content.AddComponent<platform::RectTransform>();
    scroll.content = rect.Self<platform::RectTransform>();

    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        // Both passes share one scene, so without this the touch pass would start at the -200 the
        // mouse left behind.
        rect.SetAnchoredPosition({0.0f, 0.0f});
        // Each event gets a frame of its own, so the drag is seen as separate moves and not as one
        // jump.
        auto step = [this] {
            window->PumpEvents();
            engine.RunFrame();
        };
        // 100 window pixels to the left and a little down, in five moves: 200 reference pixels.
        Push(touch, platform::PointerPhase::Down, 270, 480);
        step();
        for (int i = 1; i <= 5; ++i) {
            // The fifth move ends at (170, 490), where the pointer is then released, so the
            // release adds no distance.
            Push(touch, platform::PointerPhase::Move, 270.0f - 20.0f * i, 480.0f + 2.0f * i);
            step();
            // The first move, 20 window pixels or 40 reference units, is already enough to start
            // the drag.
            if (i == 1) {
                EXPECT_TRUE(scroll.Dragging());
            }
        }
        Push(touch, platform::PointerPhase::Up, 170, 490);
        step();
        EXPECT_FALSE(scroll.Dragging());
        // 100 window pixels to the left times two is -200; the content must follow the pointer
        // exactly, whatever the device.
        EXPECT_NEAR(rect.AnchoredPosition().x, -200.0f, 0.5f);
        EXPECT_EQ(rect.AnchoredPosition().y, 0.0f);  // the view scrolls sideways only
    }
}

}  // namespace
