/*
 * Lays out the shipped templates and the game scene and measures where text lands, without running
 * a frame. Text is measured by the box its lines fill, because a short text in a wide rectangle
 * leaves room that neighbours may use. The widest balance is found by trying candidates in the
 * counter itself, which keeps the winner while its box is compared with the buttons and texts
 * around it.
 */
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "levels/StoryScript.h"
#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toolkit/CMath.h"

namespace {

using platform::GameObject;
using platform::Text;
using platform::UiRect;

// The shipped pages, laid out on the reference screen: the coin counters must hold the widest
// balance the game can show without running into anything beside them, and the level cards keep
// their numbers off their pictures.
class PageLayoutTest : public ::testing::Test {
protected:
    // The assets folder must be in the options before the engine is built from them, hence the
    // pointer filled in here. Components are registered before the templates that use them are
    // loaded.
    PageLayoutTest() {
        options.assetsDir = SF_ASSETS_DIR;
        engine = std::make_unique<platform::Engine>(options);
        game::RegisterAllComponents(engine->Registry());
        EXPECT_TRUE(engine->Assets().LoadTemplates());
    }

    // Adds a new instance on each call and leaves earlier ones in the scene; callers look only
    // below the object returned. The name must belong to a loaded template. EXPECT is used because
    // ASSERT needs a function returning void.
    GameObject& Page(const std::string& name) {
        const platform::TemplateRef page = engine->Assets().FindTemplate(name);
        EXPECT_TRUE(page) << name;
        GameObject* made = engine->GetScene().Instantiate(page);
        EXPECT_NE(made, nullptr) << name;
        return *made;
    }

    // Where the text's glyphs are drawn: its lines' box placed in its rectangle by its alignment.
    static UiRect Ink(Text& text) {
        const UiRect rect = text.Object().GetComponent<platform::RectTransform>()->ScreenRect();
        float width = 0.0f;
        for (const auto& line : text.Lines()) width = std::max(width, static_cast<float>(line.width));
        const float height = static_cast<float>(text.LineCount() * text.LineHeight());
        // Alignments run row by row through a 3 by 3 grid, so % 3 gives the column and / 3 the
        // row, each 0 to 2. Half the free space times that number is the offset: a width of 80 in
        // a rectangle at x 100, 200 wide, starts at 100, 160 or 220. Text wider than its rectangle
        // makes the free space negative, so centred text sticks out on both sides.
        const int column = static_cast<int>(text.alignment) % 3;
        const int row = static_cast<int>(text.alignment) / 3;
        return {rect.x + (rect.w - width) * 0.5f * static_cast<float>(column),
                rect.y + (rect.h - height) * 0.5f * static_cast<float>(row), width, height};
    }

    // True when the boxes are closer than gap on both axes at once. The comparisons are strict:
    // with a ending at 100 and a gap of 12, b starting at 112 is clear, while 111 is too close if
    // they also share height.
    static bool Overlap(const UiRect& a, const UiRect& b, float gap) {
        return a.x < b.Right() + gap && b.x < a.Right() + gap && a.y < b.Bottom() + gap && b.y < a.Bottom() + gap;
    }

    // The widest text the counter shows for any int balance the ledger keeps (0 upwards).
    static std::string WidestBalance(Text& counter) {
        // Width depends on the glyphs as well as on their number, so runs of eights and nines are
        // tried at several lengths, along with both ends of the range. Starting at -1 lets the
        // first candidate win whatever its width; on a tie the earlier one stays.
        std::string widest;
        float most = -1.0f;
        for (int balance : {0, 8888, 9999, 88888, 99999, 888888, 999999, 8888888, 9999999, 88888888, 99999999,
                            888888888, 999999999, 1888888888, INT_MAX}) {
            counter.text = game::CMath::FormatNumberWithK(balance);
            if (Ink(counter).w > most) {
                most = Ink(counter).w;
                widest = counter.text;
            }
        }
        // The last candidate need not be the widest, so the winner is put back for callers, which
        // measure the counter next.
        counter.text = widest;
        return widest;
    }

    // Depth first, each parent ahead of its children, the root left out. Inactive objects are
    // included, so callers filter them where it matters.
    static std::vector<GameObject*> Descendants(GameObject& root) {
        std::vector<GameObject*> all;
        for (size_t i = 0; i < root.ChildCount(); ++i) {
            all.push_back(&root.Child(i));
            for (GameObject* below : Descendants(root.Child(i))) all.push_back(below);
        }
        return all;
    }

    testsupport::CleanStatics statics;
    platform::Engine::Options options;
    std::unique_ptr<platform::Engine> engine;
};

constexpr float kGap = 12.0f;  // pixels of the reference screen kept clear around the counter

TEST_F(PageLayoutTest, TheWidestBalanceTouchesNothingOnAnyPage) {
    struct Case {
        const char* page;
        const char* counter;
    };
    for (const Case& c : {Case{"Menu", "Coins"}, Case{"GamePlay", "Coins"}, Case{"GameOver", "Coins"}, Case{"Shop", "Coins"}}) {
        SCOPED_TRACE(c.page);
        GameObject& page = Page(c.page);
        GameObject* coins = page.Find(c.counter);
        ASSERT_NE(coins, nullptr);
        Text* amount = coins->Find("Amount")->GetComponent<Text>();
        ASSERT_NE(amount, nullptr);
        const std::string widest = WidestBalance(*amount);
        const UiRect ink = Ink(*amount);
        // All of it on one line: nothing wrapped away or cut.
        EXPECT_EQ(amount->LineCount(), 1) << widest;
        EXPECT_EQ(amount->CharacterCount(), static_cast<int>(widest.size())) << widest;
        // The digits and the counter's own buttons (the shop's "+").
        std::vector<std::pair<std::string, UiRect>> block = {{widest, ink}};
        const std::vector<GameObject*> counterParts = Descendants(*coins);
        // A button inside the counter must keep clear of the digits, then joins the block so that
        // outside neighbours must keep clear of it too.
        for (GameObject* part : counterParts) {
            if (part->GetComponent<platform::Button>() == nullptr) continue;
            const UiRect box = part->GetComponent<platform::RectTransform>()->ScreenRect();
            EXPECT_FALSE(Overlap(ink, box, kGap)) << widest << " runs into " << part->Name();
            block.emplace_back(part->Name(), box);
        }
        for (GameObject* other : Descendants(page)) {
            if (!other->ActiveInHierarchy() || other == coins ||
                std::find(counterParts.begin(), counterParts.end(), other) != counterParts.end())
                continue;
            const auto* rect = other->GetComponent<platform::RectTransform>();
            if (rect == nullptr) continue;
            UiRect box;
            // Text counts by its drawn box and a button by its whole rectangle; an object with
            // both is measured by its text. Other objects, such as plain pictures, may lie behind
            // the counter and are ignored.
            if (Text* text = other->GetComponent<Text>(); text != nullptr && !text->text.empty())
                box = Ink(*text);
            else if (other->GetComponent<platform::Button>() != nullptr)
                box = rect->ScreenRect();
            else
                continue;
            for (const auto& [what, mine] : block)
                EXPECT_FALSE(Overlap(mine, box, kGap)) << what << " (" << mine.x << " to " << mine.Right()
                                                       << ") runs into " << other->Name() << " (" << box.x << " to "
                                                       << box.Right() << ")";
        }
    }
}

TEST_F(PageLayoutTest, TheGameplayCounterAndEveryLevelTitleFitSideBySide) {
    GameObject& page = Page("GamePlay");
    Text& amount = *page.Find("Coins/Amount")->GetComponent<Text>();
    Text& title = *page.Find("Title")->GetComponent<Text>();
    const UiRect replay = page.Find("Replay")->GetComponent<platform::RectTransform>()->ScreenRect();
    const std::string widest = WidestBalance(amount);
    const UiRect counter = Ink(amount);
    // Titles are read from the level templates without instantiating them, and one Title object is
    // refilled for each level. The counter's text no longer changes, so its box is measured once,
    // before the loop.
    for (int n = 1; n <= 13; ++n) {
        const platform::TemplateRef level = engine->Assets().FindTemplate("Level" + std::to_string(n));
        ASSERT_TRUE(level) << n;
        const game::StoryScript* script = level.root->GetComponent<game::StoryScript>();
        ASSERT_NE(script, nullptr) << n;
        ASSERT_FALSE(script->title.empty()) << n;
        title.text = script->title;
        SCOPED_TRACE(title.text);
        const UiRect words = Ink(title);
        EXPECT_GE(words.x, counter.Right() + kGap) << widest;
        EXPECT_LE(words.Right() + kGap, replay.x);
        // Nothing of the title is cut off at the bottom of its box.
        EXPECT_LE(title.PreferredHeight(), title.Object().GetComponent<platform::RectTransform>()->ScreenRect().h);
        EXPECT_LE(title.LineCount(), 2);
    }
}

TEST_F(PageLayoutTest, LevelNumbersSitUnderTheCardPicturesWhole) {
    std::vector<std::unique_ptr<GameObject>> roots;
    ASSERT_TRUE(engine->Assets().BuildScene("game", roots));
    GameObject* selection = nullptr;
    for (const auto& root : roots)
        if (root->Name() == "UI") selection = root->Find("LevelCanvas/LevelSelection");
    ASSERT_NE(selection, nullptr);
    int cards = 0;
    for (size_t i = 0; i < selection->ChildCount(); ++i) {
        GameObject& card = selection->Child(i);
        GameObject* picture = card.Find("Thumbnail");
        GameObject* number = card.Find("Number");
        // Children without both parts are not cards; the count after the loop notices if a real
        // card is skipped here.
        if (picture == nullptr || number == nullptr) continue;
        ++cards;
        SCOPED_TRACE(card.Name());
        Text& digits = *number->GetComponent<Text>();
        const UiRect ink = Ink(digits);
        const UiRect thumb = picture->GetComponent<platform::RectTransform>()->ScreenRect();
        const UiRect whole = card.GetComponent<platform::RectTransform>()->ScreenRect();
        // y grows downwards: the number starts at least 4 below the picture's bottom edge and ends
        // inside the card.
        EXPECT_GE(ink.y, thumb.Bottom() + 4.0f);
        EXPECT_LE(ink.Bottom(), whole.Bottom());
        EXPECT_EQ(digits.CharacterCount(), static_cast<int>(digits.text.size()));
        EXPECT_LE(digits.PreferredHeight(), number->GetComponent<platform::RectTransform>()->ScreenRect().h);
    }
    EXPECT_EQ(cards, 13);
}

}  // namespace
