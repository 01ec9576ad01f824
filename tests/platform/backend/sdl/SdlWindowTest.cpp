#include "platform/backend/sdl/SdlWindow.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

using platform::DrawItem;
using platform::DrawList;
using platform::Engine;
using platform::SdlBackend;
using platform::Window;

namespace {

// Needs a display (run under Xvfb to include it); skipped where there is none.
class SdlWindowTest : public ::testing::Test {
protected:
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

    std::shared_ptr<SdlBackend> backend = std::make_shared<SdlBackend>(SdlBackend::Kind::Windowed);
    Engine engine{Windowed(backend)};
    std::unique_ptr<Window> window;
};

TEST_F(SdlWindowTest, OpensPortraitWithTheIdentitysTitleAndSetsTheDetailScale) {
    EXPECT_EQ(window->PixelSize(), glm::ivec2(Window::kDefaultWidth, Window::kDefaultHeight));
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
    EXPECT_EQ(window->PresentedFrames(), 4u);
}

TEST_F(SdlWindowTest, PumpingWithNothingWaitingChangesNothing) {
    window->PumpEvents();
    engine.RunFrame();
    EXPECT_FALSE(engine.QuitRequested());
}

}  // namespace
