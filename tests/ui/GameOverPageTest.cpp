// The shipped game-over page, laid out on the reference screen: its buttons, what they say, and
// the confetti that falls over it while it is up.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/Controller.h"
#include "core/GameController.h"
#include "core/UIController.h"
#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/data/AssetLibrary.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UI.h"

namespace {

// The size the page is laid out for. It bounds the rectangles in the first test and is the screen
// that particles are projected onto in the second.
const glm::vec2 kReference{1080.0f, 1920.0f};

class GameOverPageTest : public ::testing::Test {
protected:
    // The order matters: component types and templates have to be there before the scene is
    // loaded, and the menu setting before the scene reads it. The game then plays for a second
    // before it is ended.
    GameOverPageTest() {
        game::RegisterAllComponents(engine.Registry());
        EXPECT_TRUE(engine.Assets().LoadTemplates());
        engine.GetSettings().SetInt("menu", 0);  // straight into play
        EXPECT_TRUE(engine.LoadSceneNow("game"));
        engine.RunFor(1.0);
        EXPECT_TRUE(game::Controller::self && game::Controller::self->gameController);
        game::Controller::self->gameController->DoGameOver();
        engine.RunFor(2.5);  // the page comes 2 s after the win, through the scene-change fade
    }
    // Static because it runs in the initializer of `engine`, before the constructor body.
    static platform::Engine::Options Options() {
        platform::Engine::Options o = testsupport::HeadlessOptions();
        o.assetsDir = SF_ASSETS_DIR;
        return o;
    }
    // Null when there is no page manager or it has no current page, so the tests assert on it
    // before using it.
    platform::GameObject* Page() { return game::UI::Instance ? game::UI::Instance->currentActivePage.Get() : nullptr; }
    // A missing object fails the test but yields an empty rectangle, so the remaining paths are
    // still checked.
    platform::UiRect Rect(platform::GameObject& root, const std::string& path) {
        platform::GameObject* o = root.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o != nullptr ? o->GetComponent<platform::RectTransform>()->ScreenRect() : platform::UiRect{};
    }

    testsupport::CleanStatics statics;
    platform::Engine engine{Options()};
};

TEST_F(GameOverPageTest, NextPlayAgainAndHomeAreLabelledAndOverlapNothing) {
    platform::GameObject* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Name(), "GameOver");
    // Object names on the left, captions on the right. They need not match: the object named
    // Replay is the one that says NEXT.
    const std::pair<const char*, const char*> labels[] = {{"Replay", "NEXT"}, {"PlayAgain", "PLAY AGAIN"}, {"Home", "HOME"}};
    for (const auto& [name, label] : labels) {
        SCOPED_TRACE(name);
        platform::GameObject* caption = page->Find(std::string(name) + "/Label");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetComponent<platform::Text>()->text, label);
    }

    // Everything else the page shows, and the toast that a share puts over it.
    std::vector<std::pair<std::string, platform::UiRect>> shown;
    for (const char* path : {"Replay", "PlayAgain", "Home", "Title", "Frame", "Buddy/Figure", "Coins", "Share"})
        shown.emplace_back(path, Rect(*page, path));
    platform::GameObject* ui = engine.GetScene().Find("UI");
    ASSERT_NE(ui, nullptr);
    // The toast lies outside the page, under the UI root, so it is looked up from there. Its
    // rectangle is measured without any share having taken place.
    shown.emplace_back("Toast", Rect(*ui, "TopCanvas/Toast"));
    for (size_t i = 0; i < shown.size(); ++i) {
        const platform::UiRect& r = shown[i].second;
        // Edges that touch the border of the screen still count as inside.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.Right() <= kReference.x && r.Bottom() <= kReference.y) << shown[i].first;
        // Starting at i + 1 compares each pair once and nothing with itself: nine rectangles make
        // 36 pairs.
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(r.Overlaps(shown[j].second)) << shown[i].first << " and " << shown[j].first;
    }
}

TEST_F(GameOverPageTest, TheConfettiNeverFallsOverTheButtons) {
    platform::GameObject* page = Page();
    ASSERT_NE(page, nullptr);
    // y grows downwards, so the highest button has the smallest y. The search starts from the
    // bottom edge of the screen.
    float buttonsTop = kReference.y;
    for (const char* name : {"Replay", "PlayAgain", "Home"}) buttonsTop = std::min(buttonsTop, Rect(*page, name).y);

    const platform::Camera* camera = nullptr;
    // Entries in the list can be null, hence the check before asking for a camera. The first one
    // marked as main is taken.
    for (const platform::Ref<platform::GameObject>& o : engine.GetScene().AllObjects())
        if (const platform::Camera* c = o ? o->GetComponent<platform::Camera>() : nullptr; c != nullptr && c->isMain) {
            camera = c;
            break;
        }
    // The confetti thrown from the top of the screen, and the page's own bursts of sparks.
    ASSERT_TRUE(game::Controller::self && game::Controller::self->uiController &&
                game::Controller::self->uiController->confetti);
    // The emitter held by the UI controller comes first, followed by those on direct children of
    // Celebration. Children without an emitter are skipped, and deeper levels are not searched.
    std::vector<const platform::ParticleEmitter*> confetti = {game::Controller::self->uiController->confetti.Get()};
    platform::GameObject* celebration = page->Find("Celebration");
    ASSERT_NE(celebration, nullptr);
    for (size_t i = 0; i < celebration->ChildCount(); ++i)
        if (const auto* e = celebration->Child(i).GetComponent<platform::ParticleEmitter>()) confetti.push_back(e);
    ASSERT_NE(camera, nullptr);
    ASSERT_FALSE(confetti.empty());

    // Six seconds of bursts, every frame.
    size_t seen = 0;
    // Holds the greatest y reached by any particle's lower edge over all the frames. 0 is the top
    // of the screen.
    float lowest = 0.0f;
    for (int frame = 0; frame < 360; ++frame) {
        engine.RunFrame();
        for (const platform::ParticleEmitter* emitter : confetti) {
            for (const platform::ParticleEmitter::Look& p : emitter->Particles()) {
                // Counted because without particles `lowest` would stay 0 and the comparison with
                // the buttons would pass with nothing tested.
                ++seen;
                const glm::vec2 at = camera->WorldToScreen(p.position, kReference);
                // Half the size times 100 pixels is size * 50. A particle of size 0.4 centred at y
                // = 900 reaches down to 920.
                lowest = std::max(lowest, at.y + p.size * 50.0f);  // its lower edge, at 100 pixels a unit
            }
        }
    }
    EXPECT_GT(seen, 0u);
    EXPECT_LT(lowest, buttonsTop) << seen;
}

}  // namespace
