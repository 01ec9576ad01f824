/*
 * Steps a popup and a message timer through counted engine frames and checks what shows after each
 * count. Frames last 1/60 s, so a duration in seconds turns into a frame count, such as 0.2 s into
 * 12 frames. The fixture's callbacks append a string to calls that holds the button, the value
 * passed and whether the canvas was still up, so one comparison covers order, argument and timing.
 * The message test builds its own engine and does not use that fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PopUp.h"
#include "ui/PopUpFixture.h"
#include "ui/UIMessage.h"

namespace {

using game::PopUp;
using platform::GameObject;

using popuptest::PopUpTest;

TEST_F(PopUpTest, StartsHiddenAndZoomsInOpeningAfterTheFirstZoom) {
    EXPECT_FALSE(CanvasOn());
    EXPECT_EQ(PopUp::Instance.Get(), popup);
    OpenExitQuestion();
    EXPECT_TRUE(CanvasOn());
    EXPECT_EQ(popup->details->text, "ARE YOU SURE YOU WANT TO EXIT??");
    EXPECT_EQ(popup->submitTextValue->text, "YES");
    EXPECT_EQ(popup->cancelTextValue->text, "NO");
    EXPECT_TRUE(submit->ActiveSelf());
    EXPECT_TRUE(cancel->ActiveSelf());
    EXPECT_FALSE(popup->IsOpen());
    // A 0.2 s zoom takes 12 frames, and Open already applies the first step, 1.1 / 12 or about
    // 0.092, before any frame runs.
    EXPECT_NEAR(box->LocalScale().x, 1.1f / 12.0f, 1e-6f);  // from nothing, a frame's worth at once
    engine.RunFrames(12);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(box->LocalScale(), glm::vec3(1.1f, 1.1f, 0.0f));
    EXPECT_NEAR(backdrop->GetColor().a, 0.7f, 1e-6f);
    engine.RunFrame();
    EXPECT_TRUE(popup->IsOpen());  // the first zoom is over; the box still settles
    engine.RunFrames(13);
    EXPECT_EQ(box->LocalScale(), glm::vec3(1.0f, 1.0f, 0.0f));
}

TEST_F(PopUpTest, AnEmptyButtonTextHidesThatButton) {
    popup->Open("", "THERE WAS A PROBLEM CONNECTING TO NETWORK!", "", "OK", false, nullptr, nullptr);
    EXPECT_FALSE(submit->ActiveSelf());
    EXPECT_TRUE(cancel->ActiveSelf());
    // Opening again without closing shows that both buttons are set on each Open: submit, hidden
    // by the call above, comes back.
    popup->Open("", "TO SHARE SCREENSHOT WE NEED READ AND WRITE PERMISSION!", "ACCEPT", "", false, nullptr, nullptr);
    EXPECT_TRUE(submit->ActiveSelf());
    EXPECT_FALSE(cancel->ActiveSelf());
}

TEST_F(PopUpTest, ButtonsCallBackOnlyOnceTheBoxHasZoomedOut) {
    for (const bool submitting : {true, false}) {
        SCOPED_TRACE(submitting ? "submit" : "cancel");
        calls.clear();
        OpenExitQuestion();
        engine.RunFrames(30);
        ASSERT_TRUE(popup->IsOpen());
        submitting ? popup->Submit() : popup->Cancel();
        // Closing mirrors opening with two zooms of 12 frames each, so after 24 frames the box is
        // still open and the callback is held back.
        engine.RunFrames(24);
        EXPECT_TRUE(calls.empty());  // two zooms of 0.2 s
        EXPECT_TRUE(popup->IsOpen());
        engine.RunFrames(3);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], submitting ? "submit true after closing" : "cancel true after closing");
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_EQ(box->LocalScale(), glm::vec3(0.0f));
        EXPECT_EQ(backdrop->GetColor().a, 0.0f);
    }
}

TEST_F(PopUpTest, WithoutAnimationItIsOpenAtOnceAndSubmitCallsBackFirst) {
    OpenExitQuestion(true);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(CanvasOn());
    EXPECT_NEAR(backdrop->GetColor().a, 0.7f, 1e-6f);
    EXPECT_EQ(box->LocalScale(), glm::vec3(1.0f, 1.0f, 0.0f));
    // No frame runs between Submit and the checks, so the callback must run inside the call while
    // the canvas is still up. Cancel below is the opposite: nothing is recorded until frames have
    // finished the closing.
    popup->Submit();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "submit true while up");
    engine.RunFrames(30);
    EXPECT_FALSE(CanvasOn());
    EXPECT_EQ(calls.size(), 1u);  // the closing itself calls nothing

    calls.clear();
    OpenExitQuestion(true);
    popup->Cancel();
    EXPECT_TRUE(calls.empty());
    engine.RunFrames(30);
    EXPECT_EQ(calls, std::vector<std::string>{"cancel true after closing"});
}

TEST_F(PopUpTest, TheReviveBoxClosesAtOnce) {
    popup->OpenRevivePopUp(nullptr, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(revive->ActiveSelf());
    EXPECT_FALSE(box->ActiveSelf());
    // Close runs its callback before returning here, with no zoom to wait for, and by then the
    // canvas is already off.
    popup->Close([this](bool v) { calls.push_back(std::string("closed ") + (v ? "true" : "false") + Stage()); });
    EXPECT_EQ(calls, std::vector<std::string>{"closed true after closing"});
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(revive->ActiveSelf());
}

TEST(UIMessageTest, ShowsAnObjectForThreeSecondsAndAFrame) {
    // Instance is static and outlives the engine, and this test has no fixture to reset it, so it
    // is cleared before and after.
    game::UIMessage::Instance.Clear();
    platform::Engine engine{testsupport::HeadlessOptions()};
    auto& messages = engine.GetScene().CreateObject("Messages").AddComponent<game::UIMessage>();
    GameObject& first = engine.GetScene().CreateObject("first");
    GameObject& second = engine.GetScene().CreateObject("second");
    first.SetActive(false);
    second.SetActive(false);
    engine.RunFrame();
    messages.Show(first);
    EXPECT_TRUE(first.ActiveSelf());
    engine.RunFrames(90);
    messages.Show(second);  // a new period for the new object; the first is not hidden
    // 180 frames are 3 s counted from the second Show. Had the first period gone on, it would have
    // run out about 90 frames in.
    engine.RunFrames(180);
    EXPECT_TRUE(second.ActiveSelf());
    engine.RunFrame();
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(messages.IsShowing());
    game::UIMessage::Instance.Clear();
}

}  // namespace
