/*
 * Steps the game scene frame by frame and checks what its pages show and which global flags they
 * change. A page is made first and does its start-up work on its own first frame, so tests run a
 * frame before reading its texts. Thirty frames make 0.5 s, and timings are pinned by checking the
 * frame before a deadline and the frame on it. Buttons are pressed by calling a method or by
 * sending its name as a message.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fx/ParticleEmitter.h"
#include "platform/ui/Text.h"
#include "ui/GameSceneFixture.h"
#include "ui/UIButton.h"
#include "ui/UIGameInfo.h"
#include "ui/UIPage.h"
#include "ui/UIScore.h"

namespace {

using game::GlobalData;

class GameScreensTest : public gamescene::GameSceneTest {
protected:
    // Straight into play: after this the gameplay page has been made but has not started.
    void StartInPlay() {
        // Written before StartScene so that start-up sees them: with "menu" at 0 the scene goes to
        // GamePlay instead of Menu, and the 40 turns up in the Coins text.
        Settings().SetInt("menu", 0);
        Settings().SetInt("VIRTUAL_CURRENCY", 40);
        StartScene();
        engine->RunFrames(2);
        ASSERT_EQ(CurrentPage(), "GamePlay");
    }
    float Scale(const char* path) { return Page().Find(path)->LocalScale().x; }
};

TEST_F(GameScreensTest, GameplayPageRaisesThePlayFlagAndPopsTheTitleInAfterHalfASecond) {
    GlobalData::isGameOver = true;  // left over from the previous scene
    StartInPlay();
    // The page object exists but its start-up work has not run, so the flag is still down.
    EXPECT_FALSE(GlobalData::isInGamePlay);
    ASSERT_EQ(game::UIGamePlay::Instance.Get(), Page().GetComponent<game::UIGamePlay>());

    engine->RunFrame();  // the page's first frame
    EXPECT_TRUE(GlobalData::isInGamePlay);
    EXPECT_FALSE(GlobalData::isGameOver);
    EXPECT_EQ(PageText("Coins").text, "40");
    EXPECT_EQ(Scale("Title"), 0.0f);
    EXPECT_EQ(PageText("Title").text, "Level");

    // The wait counts from the frame just run: 29 more frames stay one short of the 30 that make
    // 0.5 s.
    engine->RunFrames(29);  // just short of 0.5 s
    EXPECT_EQ(Scale("Title"), 0.0f);
    EXPECT_EQ(PageText("Title").text, "Level");
    engine->RunFrame();  // 0.5 s: the text changes as the pop-in starts
    EXPECT_EQ(PageText("Title").text, "First meet");
    EXPECT_EQ(Scale("Title"), 0.0f);
    engine->RunFrame();
    EXPECT_GT(Scale("Title"), 0.0f);
    engine->RunFrames(10);
    EXPECT_LT(Scale("Title"), 1.0f);
    engine->RunFrame();  // 0.2 s of pop-in
    EXPECT_EQ(Scale("Title"), 1.0f);
}

TEST_F(GameScreensTest, GameOverPageShowsTitlePictureAndConfettiAndKeepsThePlayFlag) {
    StartInPlay();
    engine->RunFrames(40);
    Settings().SetInt("VIRTUAL_CURRENCY", 65);  // earned during play
    gameController->DoGameOver();
    // Two seconds and 13 frames bring the page into being without running its first frame. The
    // count is exact: one frame more and isGameOver would already be up.
    engine->RunFor(2.0);
    engine->RunFrames(13);
    ASSERT_EQ(CurrentPage(), "GameOver");
    EXPECT_FALSE(GlobalData::isGameOver);  // not before the page's first frame

    engine->RunFrame();
    EXPECT_TRUE(GlobalData::isGameOver);
    EXPECT_TRUE(GlobalData::isInGamePlay);  // the back key relies on it
    EXPECT_EQ(PageText("Coins").text, "65");
    EXPECT_EQ(PageText("Title").text, "First meet");
    EXPECT_EQ(Scale("Title"), 0.0f);
    EXPECT_EQ(Page().Find("Finish")->GetComponent<platform::Image>()->sprite.path, "art/finish1.png");
    EXPECT_EQ(confetti->ParticleCount(), 0u);

    // Both delays count from the page's first frame. Confetti is absent at frame 11 and present at
    // 12; the title grows meanwhile, and 11 + 1 + 17 = 29 frames leave it one short of full size.
    engine->RunFrames(11);
    EXPECT_EQ(confetti->ParticleCount(), 0u);
    engine->RunFrame();  // 0.2 s
    EXPECT_GT(confetti->ParticleCount(), 0u);
    engine->RunFrames(17);
    EXPECT_LT(Scale("Title"), 1.0f);
    engine->RunFrame();  // 0.5 s of pop-in
    EXPECT_EQ(Scale("Title"), 1.0f);
}

TEST_F(GameScreensTest, MenuPageLowersTheFlagsAndShowsTheBalance) {
    // Both flags start raised, so finding them down shows that starting the menu lowered them.
    GlobalData::isInGamePlay = true;
    GlobalData::isGameOver = true;
    Settings().SetInt("VIRTUAL_CURRENCY", 1250);
    StartScene();
    // Switched off after the sound manager read it: only the menu's own check sees it.
    Settings().SetInt("isSound", 1);
    engine->RunFrame();
    EXPECT_FALSE(GlobalData::isInGamePlay);
    EXPECT_FALSE(GlobalData::isGameOver);
    EXPECT_EQ(PageText("Coins").text, "1,250");
    EXPECT_FALSE(game::SoundManager::isSound);
    EXPECT_EQ(game::UIMenu::Instance.Get(), Page().GetComponent<game::UIMenu>());
}

// Opening grows the panel from scale 0 to 1.3; closing shrinks it to 0 but leaves the object
// active. IsSettingsOpen therefore tells whether it is open, and ActiveSelf does not.
TEST_F(GameScreensTest, SettingsButtonOpensThenClosesAndTheNextOpenStartsFromNothing) {
    StartScene();
    engine->RunFrame();
    game::UIMenu& menu = *Page().GetComponent<game::UIMenu>();
    platform::GameObject& panel = *Page().Find("Settings");
    ASSERT_FALSE(panel.ActiveSelf());

    menu.OpenSettingsButton();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(menu.IsSettingsOpen());
    EXPECT_EQ(panel.LocalScale(), glm::vec3(0.0f));
    EXPECT_TRUE(Playing(sounds->button));
    engine->RunFrames(30);
    EXPECT_EQ(panel.LocalScale(), glm::vec3(1.3f));

    menu.OpenSettingsButton();  // the second press closes
    EXPECT_FALSE(menu.IsSettingsOpen());
    engine->RunFrames(30);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(panel.LocalScale(), glm::vec3(0.0f));

    // An opening that went on from the current scale would leave 0.7 here; the expected 0 shows
    // that it resets the scale first.
    panel.SetLocalScale(glm::vec3(0.7f));
    Page().SendMessage("OpenSettingsButton");
    EXPECT_EQ(panel.LocalScale(), glm::vec3(0.0f));
    EXPECT_TRUE(menu.IsSettingsOpen());
    Page().SendMessage("CloseSettingsButton");
    EXPECT_FALSE(menu.IsSettingsOpen());
}

TEST_F(GameScreensTest, PlayButtonPulseGrowsToOneAndAHalf) {
    StartScene();
    engine->RunFrame();
    platform::GameObject& play = *Page().Find("Play");
    Page().SendMessage("AnimateButton");
    engine->RunFrames(12);
    EXPECT_EQ(play.LocalScale(), glm::vec3(1.2f));
    engine->RunFrames(31);
    EXPECT_EQ(play.LocalScale(), glm::vec3(1.5f));
}

TEST_F(GameScreensTest, MenuBackReloadsTheSceneAndTheGameplayButtonOnlyClicks) {
    StartScene();
    engine->RunFrame();
    Page().SendMessage("Back");
    EXPECT_TRUE(game::Navigation::Instance->isLoading);

    gameController->DoPlay();
    engine->RunFrame();
    // Silence is required first, or a click left from earlier would satisfy the check after
    // GoToGameOver.
    ASSERT_FALSE(Playing(sounds->button));
    Page().SendMessage("GoToGameOver");
    EXPECT_TRUE(Playing(sounds->button));
    EXPECT_EQ(CurrentPage(), "GamePlay");
    EXPECT_FALSE(GlobalData::isGameOver);
}

TEST_F(GameScreensTest, TheShopButtonPressedTwiceDuringTheFadeOpensOneShopPage) {
    StartScene();
    engine->RunFrame();
    ASSERT_EQ(CurrentPage(), "Menu");
    // Created without a parent, so it is not a child of the canvas: it outlives the page swap and
    // stays out of the count below.
    platform::GameObject& buttons = engine->GetScene().CreateObject("Buttons");
    buttons.AddComponent<game::UIButton>();

    buttons.SendMessage("Purchase");
    EXPECT_TRUE(GlobalData::isInPurchasePage);
    engine->RunFrames(3);
    ASSERT_TRUE(Ui().isLoading);
    buttons.SendMessage("Purchase");
    engine->RunFrames(40);

    int shops = 0;
    for (size_t i = 0; i < canvas->ChildCount(); ++i) {
        EXPECT_NE(canvas->Child(i).Name(), "Menu");
        if (canvas->Child(i).Name() == "Shop") ++shops;
    }
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(CurrentPage(), "Shop");
    EXPECT_FALSE(Ui().isLoading);
    EXPECT_FALSE(Ui().iLoadingPanel->Object().ActiveSelf());
}

TEST_F(GameScreensTest, PagesAnswerTheManagerAtOnce) {
    for (const char* name : {"Menu", "GamePlay", "GameOver"}) {
        SCOPED_TRACE(name);
        platform::GameObject* page = engine->GetScene().Instantiate(Templ(name));
        int answers = 0;
        // A std::any is unpacked by exact type, so the lambda is wrapped in UIPage::Callback
        // first. No frame runs before the check and only true counts: an answer of false or a late
        // one would leave 0, a repeated one 2.
        page->SendMessage("OnUIDisabling", std::any(game::UIPage::Callback([&](bool ok) { answers += ok ? 1 : 0; })));
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(GameScreensTest, GameInfoHidesItsOwnPanel) {
    platform::GameObject& info = engine->GetScene().CreateObject("Info");
    game::UIGameInfo& component = info.AddComponent<game::UIGameInfo>();
    EXPECT_EQ(game::UIGameInfo::Instance.Get(), &component);
    info.SendMessage("Hide");
    EXPECT_FALSE(info.ActiveSelf());
}

// The icon sits one character width left of the text, plus one more for the gap.
TEST_F(GameScreensTest, ScoreIconFollowsTheCharacterCount) {
    platform::Scene& scene = engine->GetScene();
    platform::GameObject& root = scene.CreateObject("Score");
    root.AddComponent<platform::RectTransform>();
    platform::GameObject& icon = scene.CreateObject("Icon", &root);
    icon.SetLocalPosition({5.0f, 3.0f, 7.0f});
    platform::GameObject& label = scene.CreateObject("Label", &root);
    platform::RectTransform& rect = label.AddComponent<platform::RectTransform>();
    rect.SetSizeDelta({1000.0f, 100.0f});
    platform::Text& text = label.AddComponent<platform::Text>();
    text.text = "";
    game::UIScore& score = root.AddComponent<game::UIScore>();
    score.icon = icon.Self();
    score.text = text.Self<platform::Text>();
    score.textSize = 10.0f;
    score.xOffset = 4.0f;

    engine->RunFrame();  // a count of 0 matches the start: the icon stays where the scene put it
    EXPECT_EQ(icon.LocalPosition(), glm::vec3(5.0f, 3.0f, 7.0f));
    struct Case {
        const char* text;
        float x;
    };
    // x is -(count + 1) * textSize - xOffset: "75" gives -(3 * 10) - 4 = -34 and an empty text -10
    // - 4 = -14. A move keeps y and sets z to 0. The empty case comes last so that the count is
    // already 0 for the unchanged check after the loop.
    for (const Case& c : {Case{"7", -24.0f}, Case{"75", -34.0f}, Case{"1250", -54.0f}, Case{"", -14.0f}}) {
        text.text = c.text;
        engine->RunFrame();
        EXPECT_EQ(icon.LocalPosition(), glm::vec3(c.x, 3.0f, 0.0f)) << c.text;
    }
    // Unchanged count: the icon is not touched.
    icon.SetLocalPosition({1.0f, 2.0f, 3.0f});
    text.text = "";
    engine->RunFrame();
    EXPECT_EQ(icon.LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
}

}  // namespace
