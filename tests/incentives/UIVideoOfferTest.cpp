/*
 * Times a video offer frame by frame at 60 frames a second: the bar drains from full to empty in
 * eight seconds, the skip button appears at 3.2 s, and the end is reported through `onClosed`. A
 * run starts when the panel is switched on and ends by running out or by `Close`, whichever comes
 * first. The fixture counts the reports, which lets the tests tell one closing from two.
 */
#include "incentives/UIVideoOffer.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using game::UIVideoOffer;
using platform::GameObject;

// The panel at 60 frames a second: its bar, its skip button (hidden at first) and a count of
// the times it reported closing.
class UIVideoOfferTest : public ::testing::Test {
protected:
    UIVideoOfferTest() {
        platform::Scene& scene = engine.GetScene();
        panel = &scene.CreateObject("VideoOffer");
        panel->SetActive(false);
        GameObject& bar = scene.CreateObject("Bar", panel);
        bar.AddComponent<platform::RectTransform>();
        fill = &bar.AddComponent<platform::Image>();
        skip = &scene.CreateObject("Skip", panel);
        offer = &panel->AddComponent<UIVideoOffer>();
        offer->fillImage = fill->Self<platform::Image>();
        offer->skipButton = skip->Self();
        offer->onClosed.AddListener([this] { ++closed; });
        panel->SetActive(true);
    }
    // Runs frames until `done` holds; the number of frames run, or -1 after `limit`.
    template <class F>
    int FramesUntil(F done, int limit = 2000) {
        // A frame runs before `done` is asked, so a condition that already holds gives 1, not 0.
        // The default limit of 2000 frames is about 33 s, well past a whole run.
        for (int n = 1; n <= limit; ++n) {
            engine.RunFrame();
            if (done()) return n;
        }
        return -1;
    }

    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions(60.0)};
    GameObject* panel = nullptr;
    GameObject* skip = nullptr;
    platform::Image* fill = nullptr;
    UIVideoOffer* offer = nullptr;
    int closed = 0;
};

TEST_F(UIVideoOfferTest, TheBarDrainsInEightSecondsTheSkipShowsAfterThreePointTwoAndTheCloseComesOnce) {
    EXPECT_FALSE(skip->ActiveSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
    const int skipFrame = FramesUntil([this] { return skip->ActiveSelf(); });
    // 3.2 s: on the 192nd or 193rd frame, as the summed frame times round.
    EXPECT_NEAR(skipFrame, 193, 1);
    // After 3.2 s of 8 s the bar stands at 1 - 0.4 = 0.6, and the frame that shows the button is
    // just past that.
    EXPECT_LT(fill->fillAmount, 0.6f);
    EXPECT_EQ(closed, 0);
    // The second count starts at the skip frame, so the two are added to get frames since the
    // switch-on. Eight seconds are 480 frames, give or take one for rounding.
    const int closeFrame = skipFrame + FramesUntil([this] { return closed > 0; });
    EXPECT_NEAR(closeFrame, 481, 1);
    EXPECT_FALSE(offer->isRunning);
    EXPECT_LE(fill->fillAmount, 0.001f);
    for (int i = 0; i < 120; ++i) engine.RunFrame();
    offer->Close();
    EXPECT_EQ(closed, 1) << "a run that is over closes no more";
}

TEST_F(UIVideoOfferTest, CloseAtFourSecondsEndsTheRunAtHalfAndSwitchingOnAgainStartsAfresh) {
    // 240 frames are 4 s, half of the run, hence the 0.5 expected of the bar.
    for (int i = 0; i < 240; ++i) engine.RunFrame();
    offer->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.01f);
    offer->Close();
    // Ten seconds is more than a whole run, so a timer still going after `Close` would drain the
    // bar or report a second closing here.
    for (int i = 0; i < 600; ++i) engine.RunFrame();
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.01f) << "the bar stays where the run stopped";

    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_TRUE(offer->isRunning);
    EXPECT_FLOAT_EQ(offer->deltaTime, 1.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
    EXPECT_FALSE(skip->ActiveSelf());
    // `closed` still holds the 1 from the first run, so the wait is for 2. The full 481 frames
    // show that the new run does not use up the four seconds left from the old one.
    EXPECT_NEAR(FramesUntil([this] { return closed == 2; }), 481, 1);
}

}  // namespace
