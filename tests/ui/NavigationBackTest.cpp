/*
 * Presses the back key over different pages and panels and checks which of them answers. The
 * fixture adds a Navigation and a page manager to the popup scene; a test gives the manager a
 * page, injects Escape and runs one frame. An open popup comes first, then panels lying over the
 * page, then the rule of the page itself. Results show in the popup canvas, the isLoading flag and
 * the engine's quit request.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/GlobalData.h"
#include "platform/data/AssetLibrary.h"
#include "platform/input/Input.h"
#include "incentives/UICharacterGift.h"
#include "incentives/UIVideoOffer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/Scene.h"
#include "ui/Navigation.h"
#include "ui/PopUpFixture.h"
#include "ui/UI.h"
#include "ui/UIMenu.h"
#include "ui/UIStoriesFinished.h"

namespace {

using game::GlobalData;
using game::Navigation;

// The back key over a popup, with the page manager showing a page of a given name.
class NavigationBackTest : public popuptest::PopUpTest {
protected:
    // EXPECT is used because a fatal ASSERT cannot return from a constructor. The Shop template is
    // added before it is looked up, and the closing frame lets both components start before a test
    // presses a key.
    NavigationBackTest() {
        navigation = &engine.GetScene().CreateObject("Navigation").AddComponent<Navigation>();
        EXPECT_TRUE(engine.Assets().AddTemplate(nlohmann::json::parse(R"({"name": "Shop"})"), "t.json"));
        ui = &engine.GetScene().CreateObject("UIManager").AddComponent<game::UI>();
        ui->purchasePrefab = engine.Assets().FindTemplate("Shop");
        engine.RunFrame();
    }
    // A bare object is enough, since the key handling tells these pages apart by name. A later
    // call replaces the manager's reference and leaves the earlier object in the scene.
    void ShowPage(const std::string& name) { ui->currentActivePage = engine.GetScene().CreateObject(name).Self(); }
    void BackKey() {
        engine.GetInput().InjectKeyDown("Escape");
        engine.RunFrame();
    }

    Navigation* navigation = nullptr;
    game::UI* ui = nullptr;
};

TEST_F(NavigationBackTest, OnTheMenuTheBackKeyAsksBeforeQuittingAndASecondPressClosesTheQuestion) {
    ShowPage("Menu");
    BackKey();
    EXPECT_TRUE(CanvasOn());
    EXPECT_EQ(popup->details->text, "ARE YOU SURE YOU WANT TO EXIT??");
    EXPECT_EQ(popup->submitTextValue->text, "YES");
    EXPECT_EQ(popup->cancelTextValue->text, "NO");
    // Within the first 0.2 s the question does not count as open: a press opens it again.
    BackKey();
    EXPECT_FALSE(popup->IsOpen());
    // Waits out the 0.2 s after which IsOpen turns true, so that the next press closes the
    // question instead of opening it again.
    engine.RunFrames(14);
    ASSERT_TRUE(popup->IsOpen());
    BackKey();  // closes only the question
    engine.RunFrames(30);
    EXPECT_FALSE(CanvasOn());
    EXPECT_FALSE(navigation->isLoading);
    EXPECT_FALSE(engine.QuitRequested());
}

TEST_F(NavigationBackTest, YesQuitsAfterTheClosingAnimation) {
    ShowPage("Menu");
    BackKey();
    engine.RunFrames(14);
    // The quit waits for the popup to finish closing: it is not requested after 24 frames and has
    // been by frame 27.
    popup->Submit();
    engine.RunFrames(24);
    EXPECT_FALSE(engine.QuitRequested());
    engine.RunFrames(3);
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(NavigationBackTest, DuringPlayAndOnTheGameOverPageTheBackKeyDoesNothing) {
    GlobalData::isInGamePlay = true;
    for (const char* page : {"GamePlay", "GameOver"}) {
        SCOPED_TRACE(page);
        ShowPage(page);
        BackKey();
        engine.RunFrames(20);
        EXPECT_FALSE(CanvasOn());
        EXPECT_FALSE(navigation->isLoading);
    }
}

TEST_F(NavigationBackTest, OnTheShopPageTheBackKeyReloadsTheGame) {
    GlobalData::isInGamePlay = true;  // the shop wins over play
    ShowPage("Shop");
    BackKey();
    EXPECT_TRUE(navigation->isLoading);
    EXPECT_FALSE(CanvasOn());
}

}  // namespace

namespace {

TEST_F(NavigationBackTest, OnTheVideoOfferTheBackKeySkipsOnlyOnceSkippingIsOffered) {
    ShowPage("Menu");
    platform::GameObject& panel = engine.GetScene().CreateObject("VideoOffer");
    panel.SetActive(false);  // switched on by its button, as in the game
    platform::GameObject& skip = engine.GetScene().CreateObject("Skip", &panel);
    auto& offer = panel.AddComponent<game::UIVideoOffer>();
    // Assigned while the panel is still inactive, so the offer has its skip button from its first
    // active frame.
    offer.skipButton = skip.Self();
    panel.SetActive(true);
    int closed = 0;
    offer.onClosed.AddListener([&closed] { ++closed; });
    engine.RunFrame();

    BackKey();  // before 3.2 s: nothing, and no question about quitting either
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(offer.isRunning);
    EXPECT_FALSE(CanvasOn());
    engine.RunFrames(200);
    ASSERT_TRUE(skip.ActiveSelf());
    BackKey();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(offer.isRunning);
    EXPECT_FALSE(CanvasOn());
}

TEST_F(NavigationBackTest, OnTheGiftBoxPageTheBackKeyIsItsBackButtonExceptWhileTheBoxOpens) {
    ShowPage("GiftBox");
    // The manager's page is the bare object from ShowPage, while the gift component sits on this
    // second object of the same name. The key therefore reaches the gift without going through the
    // manager's page object.
    platform::GameObject& page = engine.GetScene().CreateObject("GiftBox");
    platform::GameObject& back = engine.GetScene().CreateObject("Back", &page);
    back.AddComponent<platform::RectTransform>();
    back.AddComponent<platform::Image>();
    auto& button = back.AddComponent<platform::Button>();
    int pressed = 0;
    button.onClick = [&pressed] { ++pressed; };
    auto& gift = page.AddComponent<game::UICharacterGift>();
    gift.UIBackButton = back.Self();
    engine.RunFrame();

    BackKey();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(CanvasOn()) << "no question about quitting";
    gift.OpenGiftBox();  // opening: the back button is hidden and the key does nothing
    // The count is still 1 from the press before; a press passed on during the opening would make
    // it 2.
    BackKey();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(CanvasOn());
}

// Panels over a page close first, one a press, the topmost first: the stories-finished page, the
// level selection, the settings panel; only then does the page's own rule (the exit question) come.
// An open popup still goes before all of them.
TEST_F(NavigationBackTest, OpenPanelsCloseOneAPressBeforeTheExitQuestion) {
    ShowPage("Menu");
    platform::Scene& scene = engine.GetScene();
    platform::GameObject& selection = scene.CreateObject("LevelSelection");
    ui->levelSelectionPrefab = selection.Self();
    platform::GameObject& menuObject = scene.CreateObject("MenuPage");
    platform::GameObject& panel = scene.CreateObject("SettingsPanel", &menuObject);
    platform::GameObject& dim = scene.CreateObject("SettingsBackdrop", &menuObject);
    dim.SetActive(false);
    auto& menu = menuObject.AddComponent<game::UIMenu>();
    menu.settingspanel = panel.Self();
    menu.settingsBackdrop = dim.Self();
    platform::GameObject& storiesHost = scene.CreateObject("StoriesCanvas");
    platform::GameObject& stories = scene.CreateObject("StoriesFinished", &storiesHost);
    auto& finished = storiesHost.AddComponent<game::UIStoriesFinished>();
    // The component sits on the host and only this child is switched off, so closing the page does
    // not deactivate the component.
    finished.page = stories.Self();
    engine.RunFrame();

    menu.OpenSettingsButton();
    EXPECT_TRUE(dim.ActiveSelf());
    // The question, the stories page, the level selection and the settings panel are now open
    // together. The first three presses are each followed by a check that the next in line is
    // still open, which catches a press that closes two.
    OpenExitQuestion(true);
    BackKey();  // the popup first
    // The popup closes over several frames, whereas the panels are checked straight after the
    // frame of the press.
    engine.RunFrames(30);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(stories.ActiveSelf());

    BackKey();
    EXPECT_FALSE(stories.ActiveSelf());
    EXPECT_TRUE(selection.ActiveSelf());
    BackKey();
    EXPECT_FALSE(selection.ActiveSelf());
    EXPECT_TRUE(menu.IsSettingsOpen());
    BackKey();
    EXPECT_FALSE(menu.IsSettingsOpen());
    EXPECT_FALSE(dim.ActiveSelf());
    EXPECT_FALSE(CanvasOn());
    // Nothing lies over the page any more, so the fifth press falls through to the Menu rule.
    BackKey();
    EXPECT_TRUE(CanvasOn());
    EXPECT_EQ(popup->details->text, "ARE YOU SURE YOU WANT TO EXIT??");
}

}  // namespace
