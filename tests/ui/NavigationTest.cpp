#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Navigation.h"

namespace {

using game::Navigation;

// The overlay canvas (inactive, a grey panel at alpha 0) and the navigation. No scene is in the
// build list, so a load shows up as the engine's log line at the end of the frame that asks.
class NavigationTest : public ::testing::Test {
protected:
    NavigationTest() {
        game::RegisterAllComponents(engine.Registry());
        platform::GameObject& overlay = engine.GetScene().CreateObject("Overlay");
        overlay.AddComponent<platform::RectTransform>();
        platform::Canvas& canvas = overlay.AddComponent<platform::Canvas>();
        platform::GameObject& panelObject = engine.GetScene().CreateObject("Panel", &overlay);
        panelObject.AddComponent<platform::RectTransform>();
        panel = &panelObject.AddComponent<platform::Image>();
        panel->color = {0.5f, 0.5f, 0.5f, 0.0f};
        overlay.SetActive(false);
        overlayObject = &overlay;
        navigation = &engine.GetScene().CreateObject("Navigation").AddComponent<Navigation>();
        navigation->canvas = canvas.Self<platform::Canvas>();
        navigation->panel = panel->Self<platform::Image>();
        engine.RunFrame();
    }

    int Loads() const {
        int n = 0;
        for (const auto& e : log.Entries())
            if (e.text == "Scene index 0 is not in the build list") ++n;
        return n;
    }

    platform::LogCapture log;
    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
    platform::GameObject* overlayObject = nullptr;
    platform::Image* panel = nullptr;
    Navigation* navigation = nullptr;
};

TEST_F(NavigationTest, AnimatedLoadFadesTheOverlayInThenLoadsOnce) {
    EXPECT_EQ(Navigation::Instance.Get(), navigation);
    panel->color.a = 0.4f;  // the fade always starts from transparent
    navigation->LoadScene(0, true);
    EXPECT_TRUE(navigation->isLoading);
    EXPECT_TRUE(overlayObject->ActiveSelf());
    EXPECT_GT(panel->color.a, 0.0f);
    EXPECT_LT(panel->color.a, 0.1f);
    EXPECT_EQ(panel->color.r, 0.5f);

    navigation->LoadScene(0, true);  // a second press during the fade is dropped
    engine.RunFrames(34);
    EXPECT_EQ(Loads(), 0);
    engine.RunFrames(2);
    EXPECT_EQ(panel->color.a, 1.0f);
    EXPECT_EQ(Loads(), 1);
    engine.RunFrames(10);
    EXPECT_EQ(Loads(), 1);
    EXPECT_TRUE(navigation->isLoading);  // stays blocked until a loaded scene fades it out
}

TEST_F(NavigationTest, PlainLoadAsksAtOnceAndBlocksLaterRequests) {
    navigation->LoadScene(0, false);
    EXPECT_TRUE(navigation->isLoading);
    EXPECT_FALSE(overlayObject->ActiveSelf());
    engine.RunFrame();
    EXPECT_EQ(Loads(), 1);
    navigation->LoadScene(0, false);
    navigation->LoadScene(0, true);
    engine.RunFrames(40);
    EXPECT_EQ(Loads(), 1);
}

TEST_F(NavigationTest, AfterALoadTheOverlayFadesOutOnlyWhenAutoHideIsOn) {
    for (bool autoHide : {true, false}) {
        SCOPED_TRACE(autoHide);
        navigation->autoHideLoadingPanel = autoHide;
        navigation->isLoading = true;
        overlayObject->SetActive(true);
        panel->color.a = 1.0f;
        navigation->OnSceneLoaded();
        engine.RunFrames(40);
        EXPECT_EQ(navigation->isLoading, !autoHide);
        EXPECT_EQ(overlayObject->ActiveSelf(), !autoHide);
        EXPECT_EQ(panel->color.a, autoHide ? 0.0f : 1.0f);
    }
    // The scene that keeps the overlay up lets it go with EndLoad.
    navigation->EndLoad();
    engine.RunFrames(35);
    EXPECT_TRUE(navigation->isLoading);
    engine.RunFrames(2);
    EXPECT_FALSE(navigation->isLoading);
    EXPECT_FALSE(overlayObject->ActiveSelf());
    EXPECT_EQ(panel->color.a, 0.0f);
}

// A scene's own fade-out still runs in its first 0.6 s; a reload asked for then keeps its cover and
// its guard until the load instead of losing both when the old fade-out ends.
TEST_F(NavigationTest, AFadeInStopsTheRunningFadeOut) {
    navigation->OnSceneLoaded();  // as at the start of every scene: the overlay is not up
    engine.RunFrames(17);
    navigation->LoadScene(0, true);
    engine.RunFrames(19);  // the old fade-out would have ended here
    EXPECT_TRUE(navigation->isLoading);
    EXPECT_TRUE(overlayObject->ActiveSelf());
    EXPECT_GT(panel->color.a, 0.5f);
    navigation->LoadScene(0, false);  // still dropped
    engine.RunFrames(17);
    EXPECT_EQ(Loads(), 1);
    EXPECT_EQ(panel->color.a, 1.0f);
    EXPECT_TRUE(overlayObject->ActiveSelf());
    EXPECT_TRUE(navigation->isLoading);
}

}  // namespace
