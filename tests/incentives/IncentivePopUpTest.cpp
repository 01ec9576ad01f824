/*
 * Drives the popup through its open and close zooms one frame at a time and checks what the player
 * would see at fixed frame counts. The fixture builds the object tree in code, wires it into the
 * component and runs one frame, which leaves the canvas hidden. Each test then opens a box by call
 * or by key, runs enough frames for the zoom to finish, and closes it again. Callbacks append to a
 * shared list, so a test can tell both that one ran and how many times.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "incentives/IncentivePopUp.h"
#include "platform/EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using game::IncentivePopUp;
using platform::GameObject;

// The incentive popup as the game scene has it: the component on an object that stays active,
// its canvas with the dimming panel, the message box (text, button caption, character holder)
// and the coin box.
class IncentivePopUpTest : public ::testing::Test {
protected:
    IncentivePopUpTest() {
        game::RegisterAllComponents(engine.Registry());
        platform::Scene& scene = engine.GetScene();
        GameObject& host = scene.CreateObject("IncentivePopup");
        // The host stays inactive until every reference and the starting caption are set, so that
        // its activation and the first frame work on a fully wired popup.
        host.SetActive(false);
        canvasObject = &Ui(host, "IncentiveCanvas");
        auto& canvas = canvasObject->AddComponent<platform::Canvas>();
        panel = &Ui(*canvasObject, "Backdrop").AddComponent<platform::Image>();
        // The panel starts fully transparent, so the 0.7 alpha checked later has to come from the
        // popup's own fade.
        panel->SetColor({0, 0, 0, 0});
        messageBox = &Ui(*canvasObject, "MessageBox");
        coinBox = &Ui(*canvasObject, "CoinBox");
        coinBox->SetActive(false);
        holder = &Ui(*messageBox, "CharacterHolder");
        popup = &host.AddComponent<IncentivePopUp>();
        popup->canvas = canvas.Self<platform::Canvas>();
        popup->panel = panel->Self<platform::Image>();
        popup->popUpBox = messageBox->Self();
        popup->coinPopUpBox = coinBox->Self();
        popup->characterHolder = holder->Self();
        popup->characterImage = Ui(*holder, "Character").AddComponent<platform::Image>().Self<platform::Image>();
        popup->details = Ui(*messageBox, "Details").AddComponent<platform::Text>().Self<platform::Text>();
        popup->buttonTextValue = Ui(*messageBox, "Label").AddComponent<platform::Text>().Self<platform::Text>();
        popup->buttonTextValue->text = "CLAIM";
        host.SetActive(true);
        engine.RunFrame();
    }

    GameObject& Ui(GameObject& parent, const std::string& name) {
        GameObject& o = engine.GetScene().CreateObject(name, &parent);
        o.AddComponent<platform::RectTransform>();
        return o;
    }
    bool CanvasOn() const { return canvasObject->ActiveSelf(); }

    // Declared before the engine, so it is constructed first and destroyed last, after the engine
    // and the components in it are gone.
    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
    IncentivePopUp* popup = nullptr;
    GameObject* canvasObject = nullptr;
    platform::Image* panel = nullptr;
    GameObject* messageBox = nullptr;
    GameObject* coinBox = nullptr;
    GameObject* holder = nullptr;
    std::vector<std::string> calls;
};

TEST_F(IncentivePopUpTest, MessageBoxGrowsPastOneAndSettlesOpenAfterTheFirstZoom) {
    EXPECT_FALSE(CanvasOn());
    popup->Open("25 COINS!", "OK", false, [this](bool v) { calls.push_back(v ? "true" : "false"); });
    EXPECT_TRUE(CanvasOn());
    EXPECT_TRUE(messageBox->ActiveSelf());
    EXPECT_FALSE(coinBox->ActiveSelf());
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_EQ(popup->details->text, "25 COINS!");
    EXPECT_EQ(popup->buttonTextValue->text, "OK");
    // Frame 12 is the top of the overshoot: the scale is 1.1 but the popup does not count as open
    // yet. That changes on frame 13, while the box still has to shrink back to 1.
    engine.RunFrames(12);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(messageBox->LocalScale(), glm::vec3(1.1f, 1.1f, 0.0f));
    EXPECT_NEAR(panel->GetColor().a, 0.7f, 1e-6f);
    engine.RunFrame();
    EXPECT_TRUE(popup->IsOpen());
    engine.RunFrames(13);
    EXPECT_EQ(messageBox->LocalScale(), glm::vec3(1.0f));  // settles on (1, 1, 1)

    popup->ButtonAction();
    // The callback has to wait for the closing zoom: it has not run after 24 frames, and after 27
    // it has run exactly once, with the canvas already off.
    engine.RunFrames(24);
    EXPECT_TRUE(calls.empty());
    engine.RunFrames(3);
    EXPECT_EQ(calls, std::vector<std::string>{"true"});
    EXPECT_FALSE(CanvasOn());
    EXPECT_FALSE(popup->IsOpen());
}

// The third argument picks the holder over the text, so the details object is switched off. The
// character image inside the holder is hidden too, and a null callback is accepted on opening.
TEST_F(IncentivePopUpTest, AnEmptyCaptionKeepsTheOldOneAndTheHolderReplacesTheText) {
    popup->Open("50 COINS!", "", true, nullptr);
    EXPECT_EQ(popup->buttonTextValue->text, "CLAIM");
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_FALSE(popup->details->Object().ActiveSelf());
    EXPECT_FALSE(popup->characterImage->Object().ActiveSelf());
}

TEST_F(IncentivePopUpTest, TheCKeyOpensOnlyTheCoinBox) {
    engine.GetInput().InjectKeyDown("C");
    engine.RunFrame();
    EXPECT_TRUE(CanvasOn());
    EXPECT_TRUE(coinBox->ActiveSelf());
    EXPECT_FALSE(messageBox->ActiveSelf());
    engine.RunFrames(30);
    EXPECT_TRUE(popup->IsOpen());

    // Closing from the back key plays on the (hidden) message box, then the whole canvas goes.
    popup->Close([this](bool) { calls.push_back("closed"); });
    engine.RunFrames(27);
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
    EXPECT_FALSE(CanvasOn());
    EXPECT_EQ(coinBox->LocalScale(), glm::vec3(1.0f));  // untouched by the closing zoom

    // Cancel differs from Close here: it zooms the coin box itself, which ends at scale 0 instead
    // of staying at 1.
    popup->OpenCoinPopUp();
    engine.RunFrames(30);
    popup->Cancel(true);
    engine.RunFrames(27);
    EXPECT_EQ(coinBox->LocalScale(), glm::vec3(0.0f));
    EXPECT_FALSE(CanvasOn());
}

}  // namespace
