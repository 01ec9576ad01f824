/*
 * Drives a button through a running engine and checks when a click happens, what it runs and in
 * what order, and how the button looks while held and after release. Pointer events are injected,
 * frames are run to handle them, and the effects are read from a shared journal of strings, from
 * the button's state, from the captured log or from the drawn items. The journal records the
 * direct callbacks and the messages received by a separate handler object, so one ordered
 * comparison covers both routes. Click cases get a fresh scene, so no press or tween carries over
 * from one to the next.
 */
#include "platform/ui/Button.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

using platform::Button;
using platform::Component;
using platform::Engine;
using platform::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Receives the button's message on another object and writes it to the journal, so its order
// relative to the callbacks can be checked.
class MessageRecorder : public Component {
public:
    // Not owned. It must be set before the first message arrives, because the message handler
    // dereferences it without a check.
    std::vector<std::string>* journal = nullptr;
    static void Fields(platform::FieldList<MessageRecorder>& f) {
        f.Message<std::optional<std::string>>("OnPlay", [](MessageRecorder& r, const std::optional<std::string>& text) {
            // The optional text follows a space: an argument "7" gives "message OnPlay 7", and no
            // text gives plain "message OnPlay".
            r.journal->push_back("message OnPlay" + (text ? " " + *text : ""));
        });
    }
};

// Counts the presses that get past the UI to an object in the world.
class WorldPressRecorder : public Component {
public:
    int downs = 0;
    void OnPointerDown() override { ++downs; }
};

// The exact centre of the button, so the point stays inside it while the pressed look shrinks it.
const glm::vec2 kOnButton{200.0f, 150.0f};
// 100 to the right of the button's right edge at x 300, at the same height.
const glm::vec2 kBesideButton{400.0f, 150.0f};

// A canvas with one button, "Play", covering x 100..300 and y 100..200, bound to a handler object;
// everything a click does goes into the journal.
struct ButtonScene {
    // The callbacks capture this scene's address, so a ButtonScene must stay where it was built
    // and must not be copied or moved.
    ButtonScene() {
        engine.Registry().Register<MessageRecorder>("MessageRecorder");
        GameObject& canvas = uitest::MakeCanvas(engine, "canvas");
        object = &uitest::Place(engine, "Play", canvas, {100, 100}, {200, 100});
        object->AddComponent<platform::Image>();
        button = &object->AddComponent<Button>();
        GameObject& handler = engine.GetScene().CreateObject("handler");
        handler.AddComponent<MessageRecorder>().journal = &journal;
        // The target is a handle taken from the object, which tests later reset or point at
        // another object.
        button->target = handler.Self();
        button->message = "OnPlay";
        // onClick is a single slot that a test can overwrite, while AddListener adds a callback
        // beside it. The two write different words so that their order shows.
        button->onClick = [this] { journal.push_back("onClick"); };
        button->AddListener([this] { journal.push_back("listener"); });
    }
    // Press, Move and Release inject input without running a frame. The test decides with Frame
    // which events fall together, so a Press and a Release with no Frame between them share one
    // frame.
    void Press(glm::vec2 at) { engine.GetInput().InjectPointerDown(at); }
    void Move(glm::vec2 to) { engine.GetInput().InjectPointerMove(to); }
    void Release(glm::vec2 at) { engine.GetInput().InjectPointerUp(at); }
    void Frame() { engine.RunFrame(); }
    void Tap(glm::vec2 at) { uitest::Tap(engine, at); }

    std::vector<std::string> journal;  // outlives the engine
    Engine engine{Engine::Options{}};
    GameObject* object = nullptr;
    Button* button = nullptr;
};

// Different gestures must all end in the same three journal entries. The exact match also fails if
// a click is sent twice or the order changes.
TEST(ButtonClick, AClickRunsTheListenersThenSendsTheBoundMessageOnce) {
    struct Case {
        const char* name;
        std::function<void(ButtonScene&)> play;
    };
    const std::vector<Case> cases = {
        {"tap", [](ButtonScene& s) { s.Tap(kOnButton); }},
        {"press and release in one frame",
         [](ButtonScene& s) {
             s.Press(kOnButton);
             s.Release(kOnButton);
             s.Frame();
         }},
        {"moved away and back before the release",
         [](ButtonScene& s) {
             s.Press(kOnButton);
             s.Frame();
             s.Move(kBesideButton);
             s.Frame();
             // The return point (205, 155) differs from the press point but is still on the
             // button, so the release need not be where the press was.
             s.Move(kOnButton + glm::vec2(5, 5));
             s.Frame();
             s.Release(kOnButton + glm::vec2(5, 5));
             s.Frame();
         }},
        {"moved past the drag distance with no scroll view to drag",
         [](ButtonScene& s) {
             s.Press(kOnButton);
             s.Frame();
             // 60 to the right is x 260, still inside the button's right edge at 300, so distance
             // alone must not cancel the click.
             s.Move(kOnButton + glm::vec2(60, 0));
             s.Frame();
             s.Release(kOnButton + glm::vec2(60, 0));
             s.Frame();
         }},
        {"on a label inside the button that takes presses",
         [](ButtonScene& s) {
             // The label fills the whole button and, as its child, lies over it. With
             // raycastTarget on, the text is what the pointer meets first, and the press still has
             // to count for the button around it.
             GameObject& label = uitest::Place(s.engine, "label", *s.object, {0, 0}, {200, 100});
             auto& text = label.AddComponent<platform::Text>();
             text.text = "Play";
             text.raycastTarget = true;
             s.Tap(kOnButton);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonScene s;
        c.play(s);
        EXPECT_THAT(s.journal, ElementsAre("onClick", "listener", "message OnPlay"));
    }
}

TEST(ButtonClick, AnArgumentGoesWithTheMessageAsText) {
    ButtonScene s;
    s.button->argument = "7";
    s.Tap(kOnButton);
    EXPECT_THAT(s.journal, ElementsAre("onClick", "listener", "message OnPlay 7"));
}

// The press alone must leave the journal empty while the event system remembers which button is
// pressed. The release then produces the three entries and clears that memory.
TEST(ButtonClick, TheClickComesWithTheRelease) {
    ButtonScene s;
    s.Press(kOnButton);
    s.Frame();
    EXPECT_THAT(s.journal, IsEmpty());
    EXPECT_EQ(s.engine.GetUi().PressedButton().Get(), s.button);
    s.Release(kOnButton);
    s.Frame();
    EXPECT_EQ(s.journal.size(), 3u);
    EXPECT_FALSE(s.engine.GetUi().PressedButton());
}

// Covers the ways a press, a release or an available button can be lacking. An empty journal means
// that neither the callbacks nor the message ran.
TEST(ButtonClick, NoClickWithoutAPressAndReleaseOnAnAvailableButton) {
    struct Case {
        const char* name;
        std::function<void(ButtonScene&)> play;
    };
    const std::vector<Case> cases = {
        {"released outside",
         [](ButtonScene& s) {
             s.Press(kOnButton);
             s.Frame();
             s.Release(kBesideButton);
             s.Frame();
         }},
        {"pressed outside, released over it",
         [](ButtonScene& s) {
             s.Press(kBesideButton);
             s.Frame();
             s.Release(kOnButton);
             s.Frame();
         }},
        {"not interactable",
         [](ButtonScene& s) {
             s.button->interactable = false;
             s.Tap(kOnButton);
         }},
        {"inactive",
         [](ButtonScene& s) {
             s.object->SetActive(false);
             s.Tap(kOnButton);
         }},
        {"button component disabled",
         [](ButtonScene& s) {
             s.button->SetEnabled(false);
             s.Tap(kOnButton);
         }},
        {"made inactive while held",
         [](ButtonScene& s) {
             s.Press(kOnButton);
             s.Frame();
             // The object goes inactive before the release is handled. It is then switched on
             // again for one more frame, so a click that was merely postponed would show up in the
             // journal.
             s.object->SetActive(false);
             s.Release(kOnButton);
             s.Frame();
             s.object->SetActive(true);
             s.Frame();
         }},
        {"covered by an image drawn after it",
         [](ButtonScene& s) {
             // The cover spans x 150..250 and y 120..170, which includes the tapped point (200,
             // 150). It is a later sibling of the button, so it is drawn on top and takes the
             // press.
             uitest::Place(s.engine, "cover", *s.object->Parent(), {150, 120}, {100, 50}).AddComponent<platform::Image>();
             s.Tap(kOnButton);
         }},
        {"its release was lost and the next press went elsewhere",
         [](ButtonScene& s) {
             s.Press(kOnButton);
             s.Frame();
             // A second press without a release in between replaces the first one. The later
             // release over the button must not be paired with the old press.
             s.Press(kBesideButton);
             s.Frame();
             s.Release(kOnButton);
             s.Frame();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonScene s;
        c.play(s);
        EXPECT_THAT(s.journal, IsEmpty());
    }
}

// The world object's count runs through the whole test, so the expected values add up: 0 after the
// button tap, 2 after two taps that pass through, still 2 with the button not interactable, and 3
// once it is inactive.
TEST(ButtonClick, PressesTheUiTakesNeverReachTheWorld) {
    ButtonScene s;
    GameObject& thing = s.engine.GetScene().CreateObject("thing");
    thing.AddComponent<platform::BoxCollider2D>().size = {30.0f, 30.0f};  // under the whole screen
    auto& world = thing.AddComponent<WorldPressRecorder>();
    GameObject& canvas = *s.object->Parent();
    // The caption covers x 500..800 and y 900..1000, so the tap at (600, 950) lands on the text
    // itself and not next to it.
    uitest::Place(s.engine, "caption", canvas, {500, 900}, {300, 100}).AddComponent<platform::Text>().text = "Hello";

    s.Tap(kOnButton);
    EXPECT_EQ(world.downs, 0);
    // The three entries show that the button took this tap, so the zero count is not due to a tap
    // that went nowhere.
    EXPECT_EQ(s.journal.size(), 3u);
    EXPECT_TRUE(s.engine.GetRenderer().UiBlocksPointer(kOnButton));

    // A text that is not a raycast target, and empty screen, let the press through.
    s.Tap({600.0f, 950.0f});
    s.Tap({600.0f, 1500.0f});
    EXPECT_EQ(world.downs, 2);

    // A button that is not interactable still covers what is behind it.
    s.button->interactable = false;
    s.Tap(kOnButton);
    EXPECT_EQ(world.downs, 2);

    // An inactive button covers nothing, unlike one that is merely not interactable, so this press
    // reaches the world.
    s.object->SetActive(false);
    s.Tap(kOnButton);
    EXPECT_EQ(world.downs, 3);
}

TEST(ButtonClick, FurtherMessagesFollowTheBoundOneUnlessItRemovedTheButton) {
    ButtonScene s;
    GameObject& handler = *s.button->target;
    // An entry names the target, the message and the argument. The entries go out in list order
    // after the bound message; the argument "again" on the first one makes that order visible.
    s.button->alsoSend.calls = {{handler.Self(), "OnPlay", "again"}, {handler.Self(), "OnPlay", ""}};
    s.Tap(kOnButton);
    EXPECT_THAT(s.journal, ElementsAre("onClick", "listener", "message OnPlay", "message OnPlay again", "message OnPlay"));

    // With no bound message, the further ones still go.
    s.journal.clear();
    s.button->message.clear();
    s.Tap(kOnButton);
    EXPECT_THAT(s.journal, ElementsAre("onClick", "listener", "message OnPlay again", "message OnPlay"));

    // A bound message that takes the button away ends the click there.
    ButtonScene gone;
    GameObject& remover = gone.engine.GetScene().CreateObject("remover");
    // A message handler that destroys the button's object at once, while the button is still in
    // the middle of its click.
    struct Remover : Component {
        GameObject* victim = nullptr;
        static void Fields(platform::FieldList<Remover>& f) {
            f.Message("Remove", [](Remover& r) { r.GetEngine().GetScene().DestroyImmediate(*r.victim); });
        }
    };
    gone.engine.Registry().Register<Remover>("Remover");
    remover.AddComponent<Remover>().victim = gone.object;
    // This must come before the next line: it takes the current target, the journal's handler,
    // before the button is pointed at the remover. In the other order the extra message would go
    // to the remover and an unwanted send would leave no trace in the journal.
    gone.button->alsoSend.calls = {{gone.button->target, "OnPlay", ""}};  // would write to the journal
    gone.button->target = remover.Self();
    gone.button->message = "Remove";
    gone.Tap(kOnButton);
    // The callbacks ran before the bound message, so their entries stay. The further message is
    // missing because the button was gone by then.
    EXPECT_THAT(gone.journal, ElementsAre("onClick", "listener"));
}

// Here the first callback already destroys the button, so both the later listener and the bound
// message must be dropped.
TEST(ButtonClick, AHandlerThatRemovesTheButtonEndsTheClick) {
    ButtonScene s;
    s.button->onClick = [&s] {
        // The entry is written before the object is destroyed, which proves that the callback ran
        // and that the click stopped after it.
        s.journal.push_back("onClick");
        s.engine.GetScene().DestroyImmediate(*s.object);
    };
    s.Tap(kOnButton);
    EXPECT_THAT(s.journal, ElementsAre("onClick"));
}

// A badly bound button is reported in the log and the rest of its click still works. Some mistakes
// show up as soon as a frame runs, others when a click tries to send.
TEST(ButtonClick, BindingMistakesAreReported) {
    // Created before the scene, so it also captures what is logged while the scene is built.
    platform::LogCapture log;
    ButtonScene s;
    GameObject& bare = s.engine.GetScene().CreateObject("Bare", s.object->Parent());
    // Bare gets a rectangle but no graphic, which leaves the missing graphic as the mistake to
    // report.
    bare.AddComponent<platform::RectTransform>();
    bare.AddComponent<Button>();
    GameObject& silent = uitest::Place(s.engine, "Silent", *s.object->Parent(), {100, 400}, {200, 100});
    silent.AddComponent<platform::Image>();
    silent.AddComponent<Button>().target = s.object->Self();
    s.Frame();
    EXPECT_TRUE(log.Contains("Button \"Bare\" has no Image or other graphic to press; it cannot be clicked"));
    EXPECT_TRUE(log.Contains("Button \"Silent\" has a target but no message; clicks send nothing to it"));

    // The message is still "OnPlay" but now has nowhere to go. The tap runs both callbacks, and
    // the log names the button and the message.
    s.button->target.Reset();
    s.Tap(kOnButton);
    EXPECT_THAT(s.journal, ElementsAre("onClick", "listener"));
    EXPECT_TRUE(log.Contains("Button \"Play\" has no target for its message \"OnPlay\""));

    // A target set by code that nothing on handles the message: the click says so.
    s.journal.clear();
    s.button->target = s.engine.GetScene().CreateObject("Deaf").Self();
    s.Tap(kOnButton);
    EXPECT_THAT(s.journal, ElementsAre("onClick", "listener"));
    EXPECT_TRUE(log.Contains("Button \"Play\": nothing on \"Deaf\" handles the message \"OnPlay\""));
}

// The pressed look as drawn: the button's image (x 100..300, y 100..200) and an icon inside it
// (x 120..170, y 110..160) shrink about the button's centre (200, 150) and darken.
struct PressedLook : ButtonScene {
    PressedLook() {
        // The offset (20, 10) is from the button's corner at (100, 100), which puts the icon's
        // centre at (145, 135). Its colour is not white, so darkening has to multiply the icon's
        // own colour and cannot just replace it.
        uitest::Place(engine, "Icon", *object, {20, 10}, {50, 50}).AddComponent<platform::Image>().color = {0.5f, 1.0f, 0.5f, 1.0f};
    }
    // The button's item and the icon's, in drawing order.
    std::vector<platform::DrawItem> Drawn() { return engine.GetRenderer().BuildFrame().Items(); }
    static constexpr int kSpringFrames = 12;  // Button::kSpringSeconds at 60 frames a second
};

// Compares the drawn items with the layout rectangle while the button is held. The drawing must
// shrink and darken, and the rectangle must stay as it was.
TEST(ButtonPressedLook, HeldItDarkensAndShrinksAboutItsCentreWithItsChildrenAndTheLayoutStays) {
    PressedLook s;
    const platform::UiRect before = s.object->GetComponent<platform::RectTransform>()->ScreenRect();
    s.Press(kOnButton);
    s.Frame();
    EXPECT_TRUE(s.button->Held());
    // The look is complete in the very frame that handles the press; it does not ease in.
    EXPECT_EQ(s.button->PressAmount(), 1.0f);
    const std::vector<platform::DrawItem> items = s.Drawn();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].center, glm::vec2(200, 150));
    EXPECT_FLOAT_EQ(items[0].size.x, 200 * Button::kPressedScale);
    EXPECT_FLOAT_EQ(items[0].size.y, 100 * Button::kPressedScale);
    EXPECT_FLOAT_EQ(items[0].color.r, Button::kPressedShade);
    EXPECT_FLOAT_EQ(items[0].color.a, 1.0f);  // darker, not see-through
    // The icon's centre lies 55 left of and 15 above the button's centre (200, 150). Shrinking
    // about that point scales these distances too, so the icon moves inward as well as getting
    // smaller.
    EXPECT_FLOAT_EQ(items[1].center.x, 200 - 55 * Button::kPressedScale);
    EXPECT_FLOAT_EQ(items[1].center.y, 150 - 15 * Button::kPressedScale);
    EXPECT_FLOAT_EQ(items[1].size.x, 50 * Button::kPressedScale);
    EXPECT_FLOAT_EQ(items[1].color.r, 0.5f * Button::kPressedShade);
    EXPECT_FLOAT_EQ(items[1].color.g, Button::kPressedShade);
    // Only the drawing changes: the rectangle, and so what a press at its edge hits, stay.
    const platform::UiRect held = s.object->GetComponent<platform::RectTransform>()->ScreenRect();
    EXPECT_EQ(held.x, before.x);
    EXPECT_EQ(held.w, before.w);
    // Two units inside the layout corner (100, 100). The drawn left edge is at 200 - 100 *
    // kPressedScale, so for a scale below 0.98 this point is outside the picture but still inside
    // the rectangle, and the click must count.
    s.Release({102.0f, 102.0f});
    s.Frame();
    EXPECT_THAT(s.journal, ElementsAre("onClick", "listener", "message OnPlay"));
}

// Follows the press amount frame by frame from 1 at release, down through zero to a small negative
// value, and back to exactly 0 in the last spring frame.
TEST(ButtonPressedLook, ReleasedItSpringsBackPastRestInTheSpringTimeExactly) {
    PressedLook s;
    s.Press(kOnButton);
    s.Frame();
    s.Release(kOnButton);
    s.Frame();
    EXPECT_FALSE(s.button->Held());
    EXPECT_EQ(s.button->PressAmount(), 1.0f);  // a tween starts moving the frame after it is made
    float lowest = 1.0f;
    float previous = 1.0f;
    bool dipped = false;
    // Runs 11 of the 12 spring frames. The twelfth comes after the loop, where the amount must be
    // exactly 0, so a spring that ends too early fails inside the loop and one that ends too late
    // fails after it.
    for (int frame = 1; frame < PressedLook::kSpringFrames; ++frame) {
        s.Frame();
        SCOPED_TRACE(frame);
        EXPECT_NE(s.button->PressAmount(), 0.0f);
        lowest = std::min(lowest, s.button->PressAmount());
        dipped = dipped || s.button->PressAmount() < 0.0f;
        // The amount has to fall steadily until it first goes below zero. After that it rises back
        // towards rest, so the comparison no longer applies.
        if (!dipped) {
            EXPECT_LT(s.button->PressAmount(), previous);
        }
        previous = s.button->PressAmount();
        EXPECT_LE(s.button->DrawnShade(), 1.0f);  // past rest it grows a little, never brightens
    }
    EXPECT_TRUE(dipped);
    EXPECT_GT(lowest, -0.2f);  // a slight overshoot, not a wobble
    s.Frame();
    EXPECT_EQ(s.button->PressAmount(), 0.0f);
    const std::vector<platform::DrawItem> items = s.Drawn();
    ASSERT_EQ(items.size(), 2u);
    // Exact equality: at rest no rounding remainder of the scale or shade may be left in the
    // drawing.
    EXPECT_EQ(items[0].size, glm::vec2(200, 100));
    EXPECT_EQ(items[0].color, platform::Color{});
}

// Separates two states: which button owns the press, and whether the pointer is on it now. Leaving
// the button ends the held look but not the ownership, so coming back restores the look at once.
TEST(ButtonPressedLook, TheLookFollowsThePointerOffAndBackAndADragOffStillClicksNothing) {
    PressedLook s;
    s.Press(kOnButton);
    s.Frame();
    s.Move(kBesideButton);
    s.Frame();
    EXPECT_FALSE(s.button->Held());
    EXPECT_EQ(s.engine.GetUi().PressedButton().Get(), s.button);  // still the press's button
    // The frame in which the pointer left only started the spring, so one more frame is needed
    // before the amount drops below 1.
    s.Frame();
    EXPECT_LT(s.button->PressAmount(), 1.0f);  // springing back while the finger is elsewhere
    s.Move(kOnButton);
    s.Frame();
    EXPECT_TRUE(s.button->Held());
    EXPECT_EQ(s.button->PressAmount(), 1.0f);
    s.Move(kBesideButton);
    s.Frame();
    s.Release(kBesideButton);
    s.Frame();
    EXPECT_THAT(s.journal, IsEmpty());
    // The spring started when the pointer left, one frame before the release, so twelve more
    // frames are enough for it to finish.
    for (int frame = 0; frame < PressedLook::kSpringFrames; ++frame) s.Frame();
    EXPECT_EQ(s.button->PressAmount(), 0.0f);
}

// Each block builds its own scene and covers one way in which the look must not appear, must end
// early, or must leave nothing behind.
TEST(ButtonPressedLook, NoLookWhereNoClickCanComeAndNoneLeftOverWhenTheButtonGoes) {
    {
        SCOPED_TRACE("not interactable");
        PressedLook s;
        s.button->interactable = false;
        s.Press(kOnButton);
        s.Frame();
        EXPECT_EQ(s.button->PressAmount(), 0.0f);
        EXPECT_EQ(s.Drawn()[0].size, glm::vec2(200, 100));
    }
    {
        SCOPED_TRACE("made not interactable while held");
        PressedLook s;
        s.Press(kOnButton);
        s.Frame();
        s.button->interactable = false;
        s.Frame();
        EXPECT_FALSE(s.button->Held());
    }
    {
        SCOPED_TRACE("switched off while held, then on again");
        PressedLook s;
        s.Press(kOnButton);
        s.Frame();
        s.object->SetActive(false);
        s.Frame();
        s.object->SetActive(true);
        // The button is active again and the release falls beside it. The amount must already be
        // 0, with no spring playing on from the interrupted press.
        s.Release(kBesideButton);
        s.Frame();
        EXPECT_EQ(s.button->PressAmount(), 0.0f);
        EXPECT_EQ(s.Drawn()[0].size, glm::vec2(200, 100));
    }
    {
        SCOPED_TRACE("removed while springing back");
        PressedLook s;
        s.Tap(kOnButton);
        // The tap leaves a spring running when the object is removed. Running the full spring time
        // checks that frames still work without the button, and the icon goes with its parent, so
        // nothing is drawn.
        s.engine.GetScene().Destroy(*s.object);
        for (int frame = 0; frame < PressedLook::kSpringFrames; ++frame) s.Frame();
        EXPECT_TRUE(s.Drawn().empty());
    }
}

}  // namespace
