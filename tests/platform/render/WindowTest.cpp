/*
 * Opens a real window and checks its size, title and detail scale, and when it presents a frame.
 * Present compares what it is given with what was last shown and returns whether it put up a new
 * picture, so the order of the calls decides each expected result.
 */
#include "platform/render/Window.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

using platform::DrawItem;
using platform::DrawList;
using platform::Engine;
using platform::Window;

namespace {

// Needs a display (run under Xvfb to include it); skipped where there is none.
class WindowTest : public ::testing::Test {
protected:
    // Skipping in SetUp also keeps the test body from running, so the bodies can use window
    // without checking it.
    void SetUp() override {
        if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display";
        std::string error;
        window = Window::Open(engine, {0, 0}, error);
        ASSERT_NE(window, nullptr) << error;
    }

    // Static because the engine member is initialized from it, before the fixture is complete.
    static Engine::Options Options() {
        Engine::Options options;
        options.identity.title = "Window Test";
        return options;
    }

    // Declared before the window, so the engine outlives the window opened on it.
    Engine engine{Options()};
    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, OpensPortraitWithTheIdentitysTitleAndSetsTheDetailScale) {
    EXPECT_EQ(window->PixelSize(), glm::ivec2(Window::kDefaultWidth, Window::kDefaultHeight));
    EXPECT_FLOAT_EQ(engine.GetRenderer().DetailScale(), 0.5f);
    EXPECT_EQ(window->PresentedFrames(), 0u);
    EXPECT_EQ(window->Title(), "Window Test");
}

TEST_F(WindowTest, StillFramesAreNotPresentedAgain) {
    DrawList list;
    DrawItem item;
    item.center = {540, 960};
    item.size = {100, 100};
    list.Add(item);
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
    // The four are the first list, the moved item, the new background and the empty list.
    EXPECT_EQ(window->PresentedFrames(), 4u);
}

TEST_F(WindowTest, PumpingWithNothingWaitingChangesNothing) {
    window->PumpEvents();
    engine.RunFrame();
    EXPECT_FALSE(engine.QuitRequested());
}

}  // namespace
