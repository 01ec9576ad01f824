/*
 * Drives the page manager frame by frame and checks how it swaps one page for another, with and
 * without the loading overlay. A change runs from Show through an optional fade-in to the
 * "OnUIDisabling" message; the old page's callback then leads to the new page and the overlay's
 * fade-out. While isLoading is true, further calls to Show are dropped. TestPage plays the page's
 * part and decides when that callback is called, so a test can finish, delay or stall a change.
 * The frame counts matter: a swap behind the overlay comes in the thirteenth frame after Show.
 */
#include "ui/UI.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "platform/EngineFixture.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIPage.h"
#include "ui/UiGameComponents.h"

using game::UI;
using game::UIPage;
using platform::GameObject;
using platform::Ref;
using platform::TemplateRef;
using ::testing::ElementsAre;

namespace {

// A page component written the way the game's pages are: it answers the manager's
// "OnUIDisabling" (at once, later, never or twice) and notes every message and its first update.
class TestPage : public platform::Component {
public:
    enum class Answer { AtOnce = 0, Later = 1, Never = 2, Twice = 3 };
    // Read when the message arrives, so a test can change it on a live page after the page was
    // made.
    Answer answer = Answer::AtOnce;
    std::vector<std::string> heard;
    // Filled only under Later; the test calls it to give the answer at a moment it chooses.
    UIPage::Callback pending;

    void OnUpdate() override {
        // Updates in a row are noted once, so heard shows the order of events and not the number
        // of frames: "OnUIEnable" followed by 30 frames gives two entries.
        if (heard.empty() || heard.back() != "update") heard.push_back("update");
    }
    void AnswerDisabling(const UIPage::Callback& done) {
        heard.push_back(UIPage::kDisablingMessage);
        // The message has been noted by now, so one with an empty callback still shows up in heard
        // but gets no answer.
        if (!done) return;
        switch (answer) {
            case Answer::AtOnce: done(true); break;
            case Answer::Twice: done(true); done(true); break;
            case Answer::Later: pending = done; break;
            case Answer::Never: break;
        }
    }
    static void Fields(platform::FieldList<TestPage>& f) {
        f.Add("answer", &TestPage::answer);
        // This handler is bound with a callback as its argument, while the one below takes none
        // and still runs when the sender passes something.
        f.Message<UIPage::Callback>(UIPage::kDisablingMessage, &TestPage::AnswerDisabling);
        f.Message(UIPage::kEnableMessage, [](TestPage& page) { page.heard.push_back(UIPage::kEnableMessage); });
    }
};

// One frame is 1/60 s, and (1/60) / 0.2 = 1/12, so alpha moves by about 0.083 a frame and needs
// twelve steps from 0 to 1.
constexpr float kStep = 1.0f / 12.0f;  // one 1/60-s frame of a 0.2-s fade

// Canvas (Loading overlay, the opening Menu page) and the manager, after the scene's first frame.
class PageManagerTest : public ::testing::Test {
protected:
    PageManagerTest() {
        game::RegisterAllComponents(engine.Registry());
        engine.Registry().Register<TestPage>("TestPage");
        menu = MakeTemplate("Menu");
        gamePlay = MakeTemplate("GamePlay");
        gameOver = MakeTemplate("GameOver");
        purchase = MakeTemplate("Purchase");

        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<platform::RectTransform>();
        canvas->AddComponent<platform::Canvas>();
        overlay = &scene.CreateObject("Loading", canvas);
        overlay->AddComponent<platform::RectTransform>();
        platform::Image& image = overlay->AddComponent<platform::Image>();
        // Three different colour values let a test see that a fade changes alpha and nothing else.
        image.color = {0.2f, 0.4f, 0.6f, 0.0f};
        overlay->SetActive(false);

        GameObject* opening = scene.Instantiate(Templ(menu), canvas);
        // The manager finds the template of the current page by comparing names, so this must
        // equal the template's name for previousActivePage to come out as menu.
        opening->SetName("Menu");

        GameObject& host = scene.CreateObject("UIManager");
        ui = host.AddComponent<UI>().Self<UI>();
        ui->UICanvas = canvas->GetComponent<platform::Canvas>()->Self<platform::Canvas>();
        ui->iLoadingPanel = image.Self<platform::Image>();
        ui->menuPrefab = Templ(menu);
        ui->gamePlayPrefab = Templ(gamePlay);
        ui->gameOverPrefab = Templ(gameOver);
        ui->purchasePrefab = Templ(purchase);
        ui->pages = {Templ(menu), Templ(gamePlay), Templ(gameOver), Templ(purchase)};
        ui->currentActivePage = opening->Self();
        // The opening page gets its UIPage marker from the manager in this frame; the menu
        // template carries none, and currentActivePage was not yet set when the manager was added.
        engine.RunFrame();
    }

    // A page template placed off its anchors, so that making a page visibly resets it.
    std::unique_ptr<GameObject> MakeTemplate(const std::string& name, TestPage::Answer answer = TestPage::Answer::AtOnce) {
        auto root = std::make_unique<GameObject>(engine, name);
        auto& rect = root->AddComponent<platform::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetAnchoredPosition({15.0f, -20.0f});
        rect.SetSizeDelta({-40.0f, 60.0f});
        root->AddComponent<TestPage>().answer = answer;
        root->SetLocalPosition({3.0f, 4.0f, 5.0f});
        root->SetLocalScale({0.5f, 0.75f, 1.0f});
        root->SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
        root->MarkAsTemplate();
        return root;
    }
    // The reference does not keep the template alive. The unique_ptr owns it, and once that is
    // reset the manager finds the template gone.
    static TemplateRef Templ(const std::unique_ptr<GameObject>& root) { return TemplateRef{root->Self()}; }

    // Needs a live current page, so it must not be called between the removal of that page and the
    // next successful Show.
    GameObject& Current() const { return *ui->currentActivePage; }
    TestPage& PageOf(const Ref<GameObject>& page) const { return *page->GetComponent<TestPage>(); }
    float OverlayAlpha() const { return ui->iLoadingPanel->color.a; }
    int PagesNamed(const std::string& name) const {
        int n = 0;
        // Looks at direct children of the canvas only. A replaced page stays in the tree until the
        // frame ends, so those already marked for removal are left out.
        for (size_t i = 0; i < canvas->ChildCount(); ++i)
            if (canvas->Child(i).Name() == name && !canvas->Child(i).IsBeingRemoved()) ++n;
        return n;
    }

    // Members are destroyed in reverse order, so the templates, which were built with a reference
    // to engine, go before it does.
    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
    platform::Scene& scene = engine.GetScene();
    std::unique_ptr<GameObject> menu, gamePlay, gameOver, purchase;
    GameObject* canvas = nullptr;
    GameObject* overlay = nullptr;
    Ref<UI> ui;
};

TEST_F(PageManagerTest, OpeningPageIsMarkedBeforeTheFirstChangeAndTheManagerRegisters) {
    EXPECT_EQ(UI::Instance.Get(), ui.Get());
    ASSERT_NE(Current().GetComponent<UIPage>(), nullptr);
    // A later manager neither replaces the live one nor marks its opening page twice.
    GameObject& second = scene.CreateObject("SecondUI");
    UI& other = second.AddComponent<UI>();
    // Both managers now point at the same opening page, which is the case in which it could be
    // marked and told "OnUIEnable" twice.
    other.currentActivePage = Current().Self();
    engine.RunFrame();
    EXPECT_EQ(UI::Instance.Get(), ui.Get());
    EXPECT_EQ(Current().GetComponents<UIPage>().size(), 1u);
    EXPECT_THAT(PageOf(Current().Self()).heard, ::testing::Contains("OnUIEnable").Times(1));
    // Once the registered one is gone, the next one made takes the slot.
    scene.DestroyImmediate(ui->Object());
    // The second manager is still alive here, yet it does not move into the empty slot; only
    // making another one fills it.
    EXPECT_FALSE(UI::Instance);
    UI& third = scene.CreateObject("ThirdUI").AddComponent<UI>();
    // No frame has run since the third manager was added, so it registers while it is being added.
    EXPECT_EQ(UI::Instance.Get(), &third);
}

TEST_F(PageManagerTest, WithoutOverlayTheNewPageIsInPlaceWhenShowReturns) {
    const Ref<GameObject> old = Current().Self();
    ui->Show(ui->gamePlayPrefab, true, false);

    // The old page answers inside the message itself, so the whole change is over before Show
    // returns.
    EXPECT_FALSE(ui->isLoading);
    GameObject& page = Current();
    EXPECT_EQ(page.Name(), "GamePlay");
    EXPECT_EQ(page.Parent(), canvas);
    EXPECT_TRUE(ui->previousActivePage == ui->menuPrefab);
    EXPECT_NE(page.GetComponent<UIPage>(), nullptr);
    // Placed to fill its anchors, with the template's scale and rotation.
    const auto* rect = page.GetComponent<platform::RectTransform>();
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(0.0f));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f));
    EXPECT_EQ(page.LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(page.LocalScale(), gamePlay->LocalScale());
    EXPECT_EQ(page.LocalRotation(), gamePlay->LocalRotation());
    // The old page was asked, and goes at the end of the frame.
    ASSERT_TRUE(old);
    EXPECT_THAT(PageOf(old).heard, ::testing::Contains("OnUIDisabling").Times(1));
    // The overlay was never shown; its fade-out only runs on the inactive image.
    EXPECT_FALSE(overlay->ActiveSelf());

    const Ref<GameObject> made = page.Self();
    engine.RunFrame();
    EXPECT_FALSE(old);
    EXPECT_TRUE(ui->previousActivePage.root);  // a template, not the removed instance
    // The new page hears "OnUIEnable" before its first update.
    EXPECT_THAT(PageOf(made).heard, ElementsAre("OnUIEnable", "update"));
    // Thirty frames are well beyond the thirteen a fade-out takes, so an overlay switched on by
    // mistake or left half faded would show here.
    engine.RunFrames(30);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_EQ(OverlayAlpha(), 0.0f);
}

TEST_F(PageManagerTest, BehindTheOverlayThePagesSwapWhenTheFadeInEnds) {
    const Ref<GameObject> old = Current().Self();
    ui->Show(ui->purchasePrefab, true, true);
    EXPECT_TRUE(ui->isLoading);
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_FLOAT_EQ(OverlayAlpha(), kStep);  // the first step runs inside Show
    EXPECT_EQ(&Current(), old.Get());

    // A second press of the shop button during the fade-in, and any other page, are dropped.
    engine.RunFrames(5);
    // Dropped means not queued either: the count of one "Purchase" page and no "GameOver" page
    // after the swap proves it.
    ui->Show(ui->purchasePrefab, true, true);
    ui->Show(ui->gameOverPrefab, true, false);
    engine.RunFrames(7);
    // Frame 12 wrote the opaque target; the old page has not been asked yet.
    EXPECT_EQ(OverlayAlpha(), 1.0f);
    EXPECT_EQ(&Current(), old.Get());
    EXPECT_THAT(PageOf(old).heard, ::testing::Not(::testing::Contains("OnUIDisabling")));

    engine.RunFrame();  // 13: the fade has ended
    EXPECT_FALSE(old);
    EXPECT_FALSE(ui->isLoading);
    EXPECT_EQ(Current().Name(), "Purchase");
    EXPECT_EQ(PagesNamed("Purchase"), 1);
    EXPECT_EQ(PagesNamed("GameOver"), 0);
    EXPECT_TRUE(ui->previousActivePage == ui->menuPrefab);
    // The first fade-out step is already taken: 1 - 1/12 is about 0.917.
    EXPECT_FLOAT_EQ(OverlayAlpha(), 1.0f - kStep);  // the fade-out started in the same frame

    // Alpha reaches 0 twelve frames after the swap, and the overlay is switched off one frame
    // later, which is frame 13 + 12 + 1 = 26 counted from Show.
    engine.RunFrames(12);
    EXPECT_EQ(OverlayAlpha(), 0.0f);
    EXPECT_TRUE(overlay->ActiveSelf());
    engine.RunFrame();
    EXPECT_FALSE(overlay->ActiveSelf());
    // The overlay's colour is untouched but for its alpha.
    const platform::Color c = ui->iLoadingPanel->color;
    EXPECT_EQ(c.r, 0.2f);
    EXPECT_EQ(c.g, 0.4f);
    EXPECT_EQ(c.b, 0.6f);
}

TEST_F(PageManagerTest, PreviousPageIsTheFirstTemplateWithTheCurrentPagesName) {
    // It shares its name with menu but is another object, so comparing the references tells which
    // of the two was picked.
    auto otherMenu = MakeTemplate("Menu");
    struct Case {
        const char* name;
        std::string currentName;
        std::vector<TemplateRef> pages;
        TemplateRef before;
        TemplateRef expected;
    };
    const std::vector<Case> cases = {
        {"the matching entry", "Menu", {Templ(gamePlay), Templ(menu)}, {}, Templ(menu)},
        {"the first of two with that name", "Menu", {Templ(otherMenu), Templ(menu)}, {}, Templ(otherMenu)},
        {"no match keeps the old value", "Intro", {Templ(menu), Templ(gamePlay)}, Templ(gameOver), Templ(gameOver)},
        {"no list keeps the old value", "Menu", {}, Templ(purchase), Templ(purchase)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* page = scene.Instantiate(Templ(menu), canvas);
        page->SetName(c.currentName);
        // This page is put in by hand and not by Show, so it needs its marker added by hand too;
        // UIPage::Hide is what sends "OnUIDisabling".
        page->AddComponent<UIPage>();
        ui->currentActivePage = page->Self();
        ui->pages = c.pages;
        // Set in every round, because the result of the round before would otherwise pass for a
        // kept old value.
        ui->previousActivePage = c.before;
        ui->Show(ui->gamePlayPrefab, true, false);
        EXPECT_TRUE(ui->previousActivePage == c.expected);
        EXPECT_EQ(Current().Name(), "GamePlay");
        engine.RunFrame();
    }
}

TEST_F(PageManagerTest, KeptOldPageStaysActiveBesideTheNewOne) {
    const Ref<GameObject> old = Current().Self();
    // The second argument decides the old page's fate: false leaves it in the scene, though the
    // new page still becomes the current one.
    ui->Show(ui->gameOverPrefab, false, false);
    // Twenty frames outlast the thirteen-frame fade-out, so a removal put off until its end would
    // be noticed too.
    engine.RunFrames(20);
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->ActiveInHierarchy());
    EXPECT_EQ(Current().Name(), "GameOver");
    EXPECT_EQ(PagesNamed("Menu"), 1);
}

TEST_F(PageManagerTest, ChangeWaitsForThePagesAnswer) {
    struct Case {
        const char* name;
        TestPage::Answer answer;
        bool overlay;
    };
    const std::vector<Case> cases = {
        {"late answer, no overlay", TestPage::Answer::Later, false},
        {"late answer behind the overlay", TestPage::Answer::Later, true},
        {"answered twice", TestPage::Answer::Twice, false},
        {"no answer behind the overlay", TestPage::Answer::Never, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->Show(ui->menuPrefab, true, false);  // a fresh current page that answers at once
        // Lets the fade-out finish and the replaced page go, so that each case starts with no
        // sequence left over from the one before.
        engine.RunFrames(30);
        ASSERT_FALSE(ui->isLoading);
        const Ref<GameObject> old = Current().Self();
        // Set on the live page and not on the menu template, so the fresh pages of later rounds
        // still answer at once.
        PageOf(old).answer = c.answer;

        ui->Show(ui->gamePlayPrefab, true, c.overlay);
        // A fade-in needs only thirteen frames, so after sixty a change that has not finished can
        // be waiting only for the page's answer.
        engine.RunFrames(60);
        // The second call of the callback must do nothing: a repeat of the swap would leave two
        // "GamePlay" pages.
        if (c.answer == TestPage::Answer::Twice) {
            EXPECT_FALSE(old);
            EXPECT_EQ(PagesNamed("GamePlay"), 1);
            continue;
        }
        // Stalled: the old page stays, later changes are dropped, a shown overlay stays opaque.
        EXPECT_TRUE(ui->isLoading);
        EXPECT_EQ(&Current(), old.Get());
        ui->Show(ui->gameOverPrefab, true, false);
        EXPECT_EQ(PagesNamed("GameOver"), 0);
        if (c.overlay) {
            EXPECT_TRUE(overlay->ActiveSelf());
            EXPECT_EQ(OverlayAlpha(), 1.0f);
        }
        if (c.answer == TestPage::Answer::Never) {
            // Stands in for the scene reload that ends such a stall.
            PageOf(old).answer = TestPage::Answer::AtOnce;
            ui->isLoading = false;
            continue;
        }
        // The swap runs inside this call, so the new page is current before another frame has
        // passed. The old page goes when the next frame ends.
        PageOf(old).pending(true);
        EXPECT_FALSE(ui->isLoading);
        EXPECT_EQ(Current().Name(), "GamePlay");
        engine.RunFrame();
        EXPECT_FALSE(old);
        engine.RunFrames(30);
        EXPECT_FALSE(overlay->ActiveSelf());
    }
}

TEST_F(PageManagerTest, LateAnswerAfterTheManagerIsGoneDoesNothing) {
    const Ref<GameObject> old = Current().Self();
    PageOf(old).answer = TestPage::Answer::Later;
    ui->Show(ui->gamePlayPrefab, true, false);
    scene.DestroyImmediate(ui->Object());
    // The page keeps its own copy of the callback, which outlives the manager. Calling it must
    // notice that the manager is gone and make no page.
    PageOf(old).pending(true);
    engine.RunFrame();
    EXPECT_EQ(PagesNamed("GamePlay"), 0);
}

TEST_F(PageManagerTest, TemplateGoneBeforeTheAnswerFreesTheManager) {
    platform::LogCapture log;
    const Ref<GameObject> old = Current().Self();
    PageOf(old).answer = TestPage::Answer::Later;
    ui->Show(ui->gamePlayPrefab, true, true);
    // By the thirteenth frame the fade-in is over and the page has been asked; before that,
    // pending would still be empty.
    engine.RunFrames(13);
    gamePlay.reset();
    PageOf(old).pending(true);
    EXPECT_TRUE(log.Contains("UI: the page template is no longer there; no new page is made"));
    // isLoading has to be cleared even though no page was made, or the manager would drop every
    // later call to Show.
    EXPECT_FALSE(ui->isLoading);
    engine.RunFrames(14);
    EXPECT_FALSE(old);
    EXPECT_FALSE(overlay->ActiveSelf());
    // The old page was removed and nothing took its place, so this change starts without a current
    // page and must still go through.
    ui->Show(ui->gameOverPrefab, true, false);
    EXPECT_EQ(Current().Name(), "GameOver");
}

TEST_F(PageManagerTest, OverlayShownRightAfterAChangeCoversTheWholeNextChange) {
    ui->Show(ui->gamePlayPrefab, true, false);  // its overlay fade-out runs for 13 frames
    engine.RunFrames(5);
    // Show without the overlay has still started a fade-out, which counts as two running
    // sequences: the outer one and the fade it waits for.
    const size_t beforeChange = engine.Sequences().RunningCount();  // the fade-out and its fade
    ui->Show(ui->gameOverPrefab, true, true);
    // The fade-out is stopped together with the fade it awaits; the change and its fade-in run.
    EXPECT_EQ(engine.Sequences().RunningCount(), beforeChange);
    // Left running, the old fade-out would switch the overlay off after 13 - 5 = 8 frames, in the
    // middle of this fade-in, so the overlay is checked in every frame.
    for (int frame = 1; frame <= 12; ++frame) {
        engine.RunFrame();
        ASSERT_TRUE(overlay->ActiveSelf()) << "frame " << frame;
    }
    EXPECT_EQ(OverlayAlpha(), 1.0f);
    EXPECT_EQ(Current().Name(), "GamePlay");
    engine.RunFrame();
    EXPECT_EQ(Current().Name(), "GameOver");
    engine.RunFrames(13);
    EXPECT_FALSE(overlay->ActiveSelf());
}

TEST_F(PageManagerTest, MissingSceneDataIsLoggedAndTheChangeStillCompletes) {
    platform::LogCapture log;

    // No template: nothing changes and the manager stays free.
    const Ref<GameObject> opening = Current().Self();
    // The template is checked before the overlay is touched, so a refused call leaves neither a
    // shown panel nor a set isLoading behind.
    ui->Show(TemplateRef{}, true, true);
    EXPECT_TRUE(log.Contains("UI: Show was given no page template; the current page stays"));
    EXPECT_FALSE(ui->isLoading);
    EXPECT_EQ(&Current(), opening.Get());
    EXPECT_FALSE(overlay->ActiveSelf());

    // No current page: the new page is shown at once rather than waiting for ever.
    scene.DestroyImmediate(*opening);
    ui->Show(ui->gamePlayPrefab, true, false);
    EXPECT_TRUE(log.Contains("UI: there is no current page to hide; the new page \"GamePlay\" is shown at once"));
    EXPECT_FALSE(ui->isLoading);
    EXPECT_EQ(Current().Name(), "GamePlay");
    // Lets the fade-out of the last change end while the panel reference is still set, so the next
    // part starts with nothing running.
    engine.RunFrames(30);

    // No overlay and no canvas: the change happens without them.
    ui->iLoadingPanel.Reset();
    ui->UICanvas.Reset();
    ui->Show(ui->gameOverPrefab, true, true);
    EXPECT_TRUE(log.Contains("UI: no loading panel is set; the page changes without it"));
    EXPECT_TRUE(log.Contains("UI: no canvas is set; the page \"GameOver\" stays at the top of the scene"));
    EXPECT_FALSE(ui->isLoading);
    EXPECT_EQ(Current().Name(), "GameOver");
    EXPECT_EQ(Current().Parent(), nullptr);
    // Frames go on without a panel, so a fade still scheduled on the missing image would come to
    // light here.
    engine.RunFrames(30);
}

TEST_F(PageManagerTest, BoundButtonsSwitchAnObjectOnAndOff) {
    GameObject& levels = scene.CreateObject("LevelSelection", canvas);
    levels.SetActive(false);
    // Despite the field's name, it refers here to an object in the scene and not to a template, so
    // the two calls switch that very object.
    ui->levelSelectionPrefab = levels.Self();
    ui->GoActive(ui->levelSelectionPrefab);
    EXPECT_TRUE(levels.ActiveSelf());
    ui->GoDeactive(ui->levelSelectionPrefab);
    EXPECT_FALSE(levels.ActiveSelf());
    ui->GoActive(Ref<GameObject>{});  // an unset reference is skipped
}

TEST(UIPageTest, HideSendsTheCallbackToThePageAndNeedsNoReceiver) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    engine.Registry().Register<TestPage>("TestPage");
    GameObject& page = engine.GetScene().CreateObject("Page");
    UIPage& marker = page.AddComponent<UIPage>();
    int calls = 0;
    // With no component on the page to receive the message, the callback is simply not called.
    // Hide does not answer in the page's place, so a caller that waits for it would wait on.
    marker.Hide([&calls](bool) { ++calls; });  // nobody answers
    EXPECT_EQ(calls, 0);

    TestPage& answering = page.AddComponent<TestPage>();
    // The sum tells the answers apart: a single true gives 1, a false would add 100 and a second
    // true would make it 2.
    marker.Hide([&calls](bool finished) { calls += finished ? 1 : 100; });
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(answering.heard, ElementsAre("OnUIDisabling"));

    // Only an "OnUIDisabling" carrying a callback reaches the page's answer; any other argument is
    // one log line.
    platform::LogCapture log;
    page.SendMessage("OnUIEnable", std::any(UIPage::Callback([&calls](bool) { calls += 100; })));
    EXPECT_THAT(answering.heard, ElementsAre("OnUIDisabling", "OnUIEnable"));
    // One argument has the wrong type and the other is empty. Neither may arrive as an empty
    // callback, because TestPage would then note a further "OnUIDisabling".
    for (const std::any& argument : {std::any(3), std::any()}) {
        log.Clear();
        page.SendMessage("OnUIDisabling", argument);
        EXPECT_EQ(log.Entries().size(), 1u);
    }
    EXPECT_THAT(answering.heard, ElementsAre("OnUIDisabling", "OnUIEnable"));
    EXPECT_EQ(calls, 1);
}

TEST(UiGameComponentsTest, ManagerLoadsFromDataWithItsReferencesAndTemplates) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    game::RegisterAllComponents(engine.Registry());
    engine.Registry().Register<TestPage>("TestPage");
    platform::AssetLibrary& assets = engine.Assets();
    ASSERT_TRUE(assets.AddTemplate(nlohmann::json::parse(R"({"name": "Menu",
        "components": [{"type": "RectTransform"}, {"type": "UIPage"}, {"type": "TestPage"}]})"), "Menu.json"));
    ASSERT_TRUE(assets.AddTemplate(nlohmann::json::parse(R"({"name": "GamePlay",
        "components": [{"type": "RectTransform"}, {"type": "TestPage"}]})"), "GamePlay.json"));
    // The data refers to things in two ways: "menuPrefab": "Menu" names a template added above,
    // while "currentActivePage": "Canvas/Menu" is a path to an object below the root of this one.
    ASSERT_TRUE(assets.AddTemplate(nlohmann::json::parse(R"({"name": "Game", "children": [
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
          {"name": "Loading", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image", "color": [0, 0, 0, 0]}]},
          {"name": "Levels", "active": false},
          {"name": "Menu", "components": [{"type": "RectTransform"}, {"type": "TestPage"}]}]},
        {"name": "UI", "components": [{"type": "UI", "UICanvas": "Canvas", "iLoadingPanel": "Canvas/Loading",
          "menuPrefab": "Menu", "gamePlayPrefab": "GamePlay", "levelSelectionPrefab": "Canvas/Levels",
          "pages": ["Menu", "GamePlay"], "currentActivePage": "Canvas/Menu"}]}]})"), "Game.json"));

    GameObject* game = engine.GetScene().Instantiate(assets.FindTemplate("Game"));
    ASSERT_NE(game, nullptr);
    UI* ui = game->Find("UI")->GetComponent<UI>();
    ASSERT_NE(ui, nullptr);
    // Paths resolve inside the instance just made, so the references are compared with what Find
    // returns from that same root.
    EXPECT_EQ(ui->UICanvas.Get(), game->Find("Canvas")->GetComponent<platform::Canvas>());
    EXPECT_EQ(ui->iLoadingPanel.Get(), game->Find("Canvas/Loading")->GetComponent<platform::Image>());
    EXPECT_EQ(ui->levelSelectionPrefab.Get(), game->Find("Canvas/Levels"));
    EXPECT_EQ(ui->currentActivePage.Get(), game->Find("Canvas/Menu"));
    ASSERT_EQ(ui->pages.size(), 2u);
    EXPECT_EQ(ui->pages[1].Name(), "GamePlay");
    // The data leaves this field out, and it loads as an empty reference.
    EXPECT_FALSE(ui->purchasePrefab);
    // The manager needs this first frame to mark the opening page, whose entry in the data has no
    // UIPage.
    engine.RunFrame();

    // A page whose template already carries a marker is not given a second one.
    ui->Show(ui->gamePlayPrefab, true, false);
    // Two changes can follow each other without a frame between them because TestPage answers at
    // once by default, so isLoading is false again when the first Show returns.
    ui->Show(ui->menuPrefab, true, false);
    EXPECT_EQ(ui->currentActivePage->Name(), "Menu");
    EXPECT_EQ(ui->currentActivePage->GetComponents<UIPage>().size(), 1u);
}

}  // namespace
