#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "toolkit/Actions.h"

namespace {

TEST(ActionsTest, FadeToWritesFromTheStartingFrameAndLandsExactlyOnTheThirteenthStep) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    platform::GameObject& object = engine.GetScene().CreateObject("panel");
    auto& image = object.AddComponent<platform::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto& host = engine.GetScene().CreateObject("host").AddComponent<testsupport::Recorder>();

    engine.RunFrame();  // a frame delta of 1/60 s is now in force
    platform::SequenceHandle fade = host.StartSequence(game::Actions::FadeTo(image.Self<platform::Image>(), 0.0f, 0.2f));
    EXPECT_FLOAT_EQ(image.GetColor().a, 11.0f / 12.0f);  // the first step already advances
    engine.RunFrames(11);
    EXPECT_GT(image.GetColor().a, 0.0f);  // twelve float additions of 1/12 stay just under 1
    engine.RunFrame();
    EXPECT_EQ(image.GetColor().a, 0.0f);
    EXPECT_TRUE(fade.IsRunning());
    engine.RunFrame();
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_EQ(image.GetColor().r, 0.2f);
    EXPECT_EQ(image.GetColor().g, 0.4f);
    EXPECT_EQ(image.GetColor().b, 0.6f);

    // The image going away ends the fade quietly.
    image.SetColor({1, 1, 1, 0});
    fade = host.StartSequence(game::Actions::FadeTo(image.Self<platform::Image>(), 1.0f, 1.0f));
    engine.GetScene().DestroyImmediate(object);
    engine.RunFrames(2);
    EXPECT_FALSE(fade.IsRunning());
}

TEST(ActionsTest, ZoomToScalesAllThreeAxesAndLandsOnTheTarget) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    platform::GameObject& box = engine.GetScene().CreateObject("box");
    auto& host = engine.GetScene().CreateObject("host").AddComponent<testsupport::Recorder>();
    engine.RunFrame();
    platform::SequenceHandle zoom = host.StartSequence(game::Actions::ZoomTo(box.Self(), {1.1f, 1.1f, 0.0f}, 0.2f));
    // 1/12 of the way from (1, 1, 1) in the starting frame; z heads for 0 too.
    EXPECT_NEAR(box.LocalScale().x, 1.0f + 0.1f / 12.0f, 1e-6f);
    EXPECT_NEAR(box.LocalScale().z, 11.0f / 12.0f, 1e-6f);
    engine.RunFrames(12);
    EXPECT_EQ(box.LocalScale(), glm::vec3(1.1f, 1.1f, 0.0f));
    engine.RunFrame();
    EXPECT_FALSE(zoom.IsRunning());
}

}  // namespace
