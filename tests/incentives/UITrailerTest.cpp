/*
 * Runs a slideshow on two images at a fixed 50 frames a second and compares what they show at
 * chosen moments. The back image holds the current picture at full opacity while the front one
 * carries the next and fades in; at the end of a turn both move on by one picture, wrapping round
 * after the last. Switching the panel on starts a run from the first picture, so the fixture
 * leaves it off and a test can still change the fields.
 */
#include "incentives/UITrailer.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::GameObject;
using platform::Image;

class UITrailerTest : public ::testing::Test {
protected:
    UITrailerTest() {
        platform::Scene& scene = engine.GetScene();
        panel = &scene.CreateObject("Trailer");
        panel->SetActive(false);
        back = &Picture("Back");
        front = &Picture("Front");
        trailer = &panel->AddComponent<game::UITrailer>();
        trailer->back = back->Self<Image>();
        trailer->front = front->Self<Image>();
        trailer->pictures = {{"a.svg"}, {"b.svg"}, {"c.svg"}};
        trailer->holdSeconds = 1.0f;
        trailer->fadeSeconds = 0.5f;
        trailer->zoom = 0.1f;
    }
    Image& Picture(const char* name) {
        GameObject& o = engine.GetScene().CreateObject(name, panel);
        o.AddComponent<platform::RectTransform>();
        return o.AddComponent<Image>();
    }
    // After `seconds` of frames at 50 a second: the pictures and the fade.
    void After(float seconds) { engine.RunFrames(static_cast<int>(seconds * 50.0f + 0.5f)); }

    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions(50.0)};
    GameObject* panel = nullptr;
    Image* back = nullptr;
    Image* front = nullptr;
    game::UITrailer* trailer = nullptr;
};

TEST_F(UITrailerTest, EachPictureHoldsDrawsNearerAndFadesIntoTheNextRoundAndRound) {
    // The picture grows by the zoom of 0.1 over the whole 1.5 s turn, fade included: at 1.0 s the
    // scale is 1 + 0.1 * 1.0 / 1.5 = 1.0667. The fade starts after the hold, so at 1.2 s it is
    // (1.2 - 1.0) / 0.5 = 0.4.
    struct Step {
        float at;  // seconds since switched on
        const char* showing;
        const char* next;
        float fade;
        float scale;
    };
    // A turn is 1.5 s; a frame (0.02 s) into the next turn the picture has moved on.
    const Step steps[] = {
        {0.0f, "a.svg", "b.svg", 0.0f, 1.0f},    {1.0f, "a.svg", "b.svg", 0.0f, 1.0667f},
        {1.2f, "a.svg", "b.svg", 0.4f, 1.08f},   {1.52f, "b.svg", "c.svg", 0.0f, 1.0013f},
        {3.02f, "c.svg", "a.svg", 0.0f, 1.0013f}, {4.52f, "a.svg", "b.svg", 0.0f, 1.0013f},
    };
    panel->SetActive(true);
    float now = 0.0f;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        // Runs just the frames since the previous step: from 1.2 s to 1.52 s that is 16. After
        // rounds to the nearest frame, so a float product slightly under 16 does not lose one.
        After(s.at - now);
        now = s.at;
        EXPECT_EQ(back->sprite.path, s.showing);
        EXPECT_EQ(front->sprite.path, s.next);
        EXPECT_NEAR(front->GetColor().a, s.fade, 1e-3f);
        EXPECT_FLOAT_EQ(back->GetColor().a, 1.0f);
        EXPECT_NEAR(back->Object().LocalScale().x, s.scale, 1e-3f);
    }
    // Switched on again, it starts from the first picture.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(back->sprite.path, "a.svg");
    EXPECT_EQ(trailer->Current(), 0u);
}

TEST_F(UITrailerTest, WithoutPicturesItSaysSoAndShowsNothingNew) {
    trailer->pictures.clear();
    platform::LogCapture log;
    panel->SetActive(true);
    // Two seconds is longer than a 1.5 s turn, so a message repeated with each frame or turn would
    // push the count past one.
    After(2.0f);
    EXPECT_EQ(log.Count("UITrailer: there are no pictures to play"), 1);
    EXPECT_TRUE(back->sprite.empty());
}

}  // namespace
