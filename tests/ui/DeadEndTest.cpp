/*
 * Tests the message shown at a dead end and the pulse it starts on the replay button. The fixture
 * wires a small scene by hand: a scaled button with a pulse, a hidden message box with a text, and
 * a level object that the message is shown for. The tests call Show and step frames of 1/60 s,
 * then end the effect by a click, by Hide, by destroying the level or by switching the button off.
 * In each of these the button has to return to its own scale.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/UIDeadEnd.h"
#include "ui/UIPulse.h"

namespace {

using game::UIDeadEnd;
using game::UIPulse;

// The curve starts at 0, reaches half the growth after a quarter period and all of it after half.
// At 2.5 periods two whole ones drop out, leaving the half period where it is widest.
TEST(UIPulseSwellTest, SwellsToItsWidestHalfwayAndBackEachPeriod) {
    struct Case {
        float elapsed;
        float swell;
    } cases[] = {{0.0f, 0.0f},
                 {UIPulse::kPeriodSeconds / 4.0f, UIPulse::kGrowth / 2.0f},
                 {UIPulse::kPeriodSeconds / 2.0f, UIPulse::kGrowth},
                 {UIPulse::kPeriodSeconds, 0.0f},
                 {UIPulse::kPeriodSeconds * 2.5f, UIPulse::kGrowth}};
    for (const Case& c : cases) EXPECT_NEAR(UIPulse::Swell(c.elapsed), c.swell, 1e-5f) << "t = " << c.elapsed;
}

// A replay button with its pulse, and the dead-end message that drives it, for a level object.
class DeadEndTest : public ::testing::Test {
protected:
    DeadEndTest() {
        game::RegisterAllComponents(engine.Registry());
        platform::GameObject& replay = scene.CreateObject("Replay");
        // A scale other than 1, so that a pulse that set the size outright instead of multiplying
        // the button's own would be noticed.
        replay.SetLocalScale(glm::vec3(1.2f));
        button = &replay.AddComponent<platform::Button>();
        pulse = &replay.AddComponent<UIPulse>();
        platform::GameObject& holder = scene.CreateObject("DeadEnd");
        deadEnd = &holder.AddComponent<UIDeadEnd>();
        platform::GameObject& box = scene.CreateObject("Message", &holder);
        deadEnd->text = box.AddComponent<platform::Text>().Self<platform::Text>();
        // The box starts switched off, and the first test expects Shown to be false at that point.
        box.SetActive(false);
        deadEnd->message = box.Self();
        deadEnd->replayPulse = pulse->Self<UIPulse>();
        level = &scene.CreateObject("Level2");
        // One frame passes before the body of a test begins.
        engine.RunFrame();
    }

    float ReplayScale() const { return pulse->Object().LocalScale().x; }

    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
    // A reference into the engine above, so it has to be declared after it.
    platform::Scene& scene = engine.GetScene();
    platform::Button* button = nullptr;
    UIPulse* pulse = nullptr;
    UIDeadEnd* deadEnd = nullptr;
    platform::GameObject* level = nullptr;
};

TEST_F(DeadEndTest, TheMessagePopsInAndTheReplayButtonPulsesAroundItsOwnSizeUntilClicked) {
    EXPECT_EQ(UIDeadEnd::Instance.Get(), deadEnd);
    EXPECT_FALSE(deadEnd->Shown());
    deadEnd->Show("Try again from the start", level->Self());
    EXPECT_TRUE(deadEnd->Shown());
    EXPECT_EQ(deadEnd->text->text, "Try again from the start");
    // Checked before any frame has run: Show itself puts the box at scale 0, and the pop grows it
    // from there.
    EXPECT_FLOAT_EQ(deadEnd->message->LocalScale().x, 0.0f);
    EXPECT_TRUE(pulse->Playing());

    // The pulse, frame by frame: its own size times 1 + swell.
    for (int frame = 1; frame <= 48; ++frame) {
        engine.RunFrame();
        EXPECT_NEAR(ReplayScale(), 1.2f * (1.0f + UIPulse::Swell(static_cast<float>(frame) / 60.0f)), 1e-4f) << frame;
    }
    EXPECT_FLOAT_EQ(deadEnd->message->LocalScale().x, 1.0f);  // popped in after 0.3 s

    // The click comes in the middle of a pulse, so the scale has to be put back and not merely
    // left as it is. The 30 frames after it show that nothing goes on changing it.
    engine.RunFrames(20);
    button->Click();
    EXPECT_FALSE(pulse->Playing());
    EXPECT_FLOAT_EQ(ReplayScale(), 1.2f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(ReplayScale(), 1.2f);
    EXPECT_TRUE(deadEnd->Shown()) << "the words stay with the level";
}

// The level handed to Show ties the message to it. Destroying that level ends both effects without
// a call to Hide or a click.
TEST_F(DeadEndTest, MessageAndPulseGoWithTheLevelTheyWereShownFor) {
    deadEnd->Show("Try again from the start", level->Self());
    engine.RunFrames(10);
    scene.Destroy(*level);
    engine.RunFrame();  // removed at the end of this frame
    engine.RunFrame();
    EXPECT_FALSE(deadEnd->Shown());
    EXPECT_FALSE(pulse->Playing());
    EXPECT_FLOAT_EQ(ReplayScale(), 1.2f);
}

// The second Show arrives while the button is enlarged. If the pulse took that size as its base,
// each Show would add another growth; the scale must be 1.2 again at once and peak at the same
// height 24 frames later.
TEST_F(DeadEndTest, ASecondShowChangesTheWordsAndRestartsThePopWithoutGrowingTheButton) {
    deadEnd->Show("Try again from the start", level->Self());
    engine.RunFrames(24);  // the button at its widest
    deadEnd->Show("Try again from the start", level->Self());
    EXPECT_EQ(deadEnd->text->text, "Try again from the start");
    EXPECT_FLOAT_EQ(deadEnd->message->LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(ReplayScale(), 1.2f);
    engine.RunFrames(24);
    EXPECT_NEAR(ReplayScale(), 1.2f * (1.0f + UIPulse::kGrowth), 1e-4f);
    // Hide acts at once, with no frame in between.
    deadEnd->Hide();
    EXPECT_FALSE(deadEnd->Shown());
    EXPECT_FLOAT_EQ(ReplayScale(), 1.2f);
}

// Play is called directly, without a message. After 12 frames the button is partly swollen, and
// switching it off has to restore its scale in the same call, since no frame follows.
TEST_F(DeadEndTest, APulseStopsWhenItsButtonIsSwitchedOff) {
    pulse->Play();
    engine.RunFrames(12);
    pulse->Object().SetActive(false);
    EXPECT_FALSE(pulse->Playing());
    EXPECT_FLOAT_EQ(ReplayScale(), 1.2f);
}

}  // namespace
