/*
 * Sets up level cards under an inactive selection screen, writes progress into the settings and
 * checks what the cards then show. "SOLVED_LEVELS" is a bit mask and "LEVELS_KEY" holds the number
 * of the current level. A test writes these, then opens the screen and runs a frame before it
 * reads a card. That order matters, because a card takes in the settings when the screen opens and
 * keeps its answer until the next opening.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/EngineFixture.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UILevelCard.h"

namespace {

using game::UILevelCard;

// A level card inside an inactive selection screen, as the game scene holds them.
class UILevelCardTest : public ::testing::Test {
protected:
    // The parent is the inactive screen, so the card's fields are filled in before Open first
    // makes it active.
    UILevelCard& MakeCard(int level) {
        platform::Scene& scene = engine.GetScene();
        platform::GameObject& card = scene.CreateObject("Level" + std::to_string(level), &screen);
        platform::GameObject& thumb = scene.CreateObject("Thumbnail", &card);
        thumb.AddComponent<platform::RectTransform>();
        auto& picture = thumb.AddComponent<platform::Image>();
        picture.sprite.path = "art/start.svg";
        platform::GameObject& badge = scene.CreateObject("Play", &thumb);
        badge.SetActive(false);
        platform::GameObject& tick = scene.CreateObject("Tick", &card);
        tick.SetActive(false);
        auto& c = card.AddComponent<UILevelCard>();
        c.level = level;
        c.thumbnail = picture.Self<platform::Image>();
        c.tick = tick.Self();
        c.badge = badge.Self();
        c.openingPicture.path = "art/opening" + std::to_string(level) + ".svg";
        c.finishPicture.path = "art/finish" + std::to_string(level) + ".svg";
        return c;
    }
    void Open() {
        screen.SetActive(true);
        engine.RunFrame();
    }
    void Close() {
        screen.SetActive(false);
        engine.RunFrame();
    }

    // Members are built in this order: settings and screen both take references out of engine, so
    // they must stay below it.
    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
    platform::Settings& settings = engine.GetSettings();
    platform::GameObject& screen = [this]() -> platform::GameObject& {
        platform::GameObject& o = engine.GetScene().CreateObject("LevelSelection");
        o.SetActive(false);
        return o;
    }();
};

TEST_F(UILevelCardTest, EachCardShowsWhetherItsLevelIsSolvedCurrentOrNeither) {
    struct Case {
        const char* what;
        int card;
        std::optional<int> stored;
        int solved;
        bool tick, badge, finish, dimmed;
    };
    // Bit n - 1 of the mask stands for level n: 0b10 is level 2 alone, and thirteen ones are
    // levels 1 to 13. A stored 0 or -3 leaves level 1 as the current one.
    const Case cases[] = {
        {"solved", 2, 5, 0b10, true, false, true, false},
        {"the next level", 5, 5, 0b10, false, true, false, false},
        {"neither", 7, 5, 0b10, false, false, false, true},
        {"solved and chosen again", 2, 2, 0b10, true, true, true, false},
        {"level one on a first run", 1, std::nullopt, 0, false, true, false, false},
        {"level one below a broken number", 1, -3, 0, false, true, false, false},
        {"past the last level: no card is current", 13, 14, 0b1111111111111, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.SetInt("SOLVED_LEVELS", c.solved);
        // An empty value is written as 0 rather than skipped, since the settings last through the
        // loop and would still hold the 2 of the row before.
        settings.SetInt("LEVELS_KEY", c.stored.value_or(0));
        UILevelCard& card = MakeCard(c.card);
        Open();
        EXPECT_EQ(card.tick->ActiveSelf(), c.tick);
        EXPECT_EQ(card.badge->ActiveSelf(), c.badge);
        EXPECT_EQ(card.thumbnail->sprite.path, c.finish ? card.finishPicture.path : card.openingPicture.path);
        EXPECT_EQ(card.IsDimmed(), c.dimmed);
        EXPECT_EQ(card.thumbnail->GetColor().r < 1.0f, c.dimmed);
        EXPECT_EQ(card.thumbnail->GetColor().a < 1.0f, c.dimmed);
        Close();
        // Without this the card would stay under the screen and wake again with the next row's
        // opening.
        engine.GetScene().DestroyImmediate(card.Object());
    }
}

TEST_F(UILevelCardTest, CardsReadTheProgressAgainEachTimeTheSelectionOpens) {
    settings.SetInt("LEVELS_KEY", 3);
    UILevelCard& three = MakeCard(3);
    UILevelCard& four = MakeCard(4);
    Open();
    EXPECT_TRUE(three.IsCurrent());
    EXPECT_TRUE(four.IsDimmed());
    Close();

    // Level 3 won while the selection was shut.
    settings.SetInt("SOLVED_LEVELS", 0b100);
    settings.SetInt("LEVELS_KEY", 4);
    // The settings already name level 4, but the card still answers from its last opening.
    EXPECT_TRUE(three.IsCurrent());
    Open();
    EXPECT_TRUE(three.IsSolved());
    EXPECT_FALSE(three.IsCurrent());
    EXPECT_EQ(three.thumbnail->sprite.path, "art/finish3.svg");
    EXPECT_TRUE(three.tick->ActiveSelf());
    EXPECT_FALSE(three.badge->ActiveSelf());
    EXPECT_TRUE(four.IsCurrent());
    EXPECT_FALSE(four.IsDimmed());
    // Undimming has to bring back full colour and full opacity, because this card was dimmed at
    // the first opening.
    EXPECT_EQ(four.thumbnail->GetColor(), (platform::Color{1, 1, 1, 1}));
}

TEST_F(UILevelCardTest, ACardWithoutItsPartsStillKnowsItsState) {
    settings.SetInt("SOLVED_LEVELS", 0b1);
    platform::GameObject& bare = engine.GetScene().CreateObject("Level1", &screen);
    UILevelCard& card = bare.AddComponent<UILevelCard>();
    // The thumbnail, tick and badge references stay unset, so opening must get past them and still
    // read the mask.
    card.level = 1;
    Open();
    EXPECT_TRUE(card.IsSolved());
}

}  // namespace
