/*
 * Exercises the static helpers of GameBehaviour: child lookup by tag and by name, unique random
 * draws, turning towards a point, and pointer tests against a canvas. Most tests build a small
 * object tree or a table of cases and compare the result, along with the log lines where the
 * helper writes some. The random helpers share one static source, so tests seed it before drawing.
 * The pointer test needs real canvases and uses a fixture of its own.
 */
#include "toolkit/GameBehaviour.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "platform/EngineFixture.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiFixture.h"
#include "toolkit/Tag.h"
#include "toolkit/ToolkitComponents.h"

namespace {

using game::GameBehaviour;
using platform::GameObject;
using platform::Ref;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An empty reference becomes "<gone>", so a lost object shows as a mismatch instead of being
// dereferenced.
std::vector<std::string> Names(const std::vector<Ref<GameObject>>& objects) {
    std::vector<std::string> names;
    for (const auto& o : objects) names.push_back(o ? o->Name() : "<gone>");
    return names;
}

class GameBehaviourTest : public ::testing::Test {
protected:
    // With a null tag no Tag component is added at all, which is not the same as carrying an empty
    // one.
    GameObject& Make(const std::string& name, GameObject* parent = nullptr, const char* tag = nullptr) {
        GameObject& o = engine.GetScene().CreateObject(name, parent);
        if (tag != nullptr) o.AddComponent<game::Tag>().tag = tag;
        return o;
    }

    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
};

TEST_F(GameBehaviourTest, FindsTheDirectChildrenWithExactlyThatTagInChildOrder) {
    GameObject& row = Make("Row");
    Make("A", &row, "Enemy");
    Make("untagged", &row);
    Make("other case", &row, "enemy");
    Make("B", &row, "Enemy").SetActive(false);  // inactive children count
    GameObject& box = Make("Box", &row, "Crate");
    Make("grandchild", &box, "Enemy");  // too deep
    Make("C", &row, "Enemy");

    EXPECT_THAT(Names(GameBehaviour::FindGameObjectsWithTagInChild(row, "Enemy")), ElementsAre("A", "B", "C"));
    EXPECT_THAT(Names(GameBehaviour::FindGameObjectsWithTagInChild(row, "Crate")), ElementsAre("Box"));
    // An empty tag matches nothing, not even the child that has no Tag.
    EXPECT_THAT(GameBehaviour::FindGameObjectsWithTagInChild(row, ""), IsEmpty());
    EXPECT_THAT(GameBehaviour::FindGameObjectsWithTagInChild(box, "Crate"), IsEmpty());  // not itself
}

TEST_F(GameBehaviourTest, TagsComeFromSceneData) {
    // The types must be known before the template that names them is added.
    game::RegisterToolkitComponents(engine.Registry());
    const nlohmann::json row = {
        {"name", "Row"},
        {"children",
         {{{"name", "A"}, {"components", {{{"type", "Tag"}, {"tag", "Coin"}}}}},
          {{"name", "B"}, {"components", {{{"type", "Tag"}, {"tag", "Gem"}}}}}}}};
    ASSERT_TRUE(engine.Assets().AddTemplate(row, "Row.json"));
    GameObject* copy = engine.GetScene().Instantiate(engine.Assets().FindTemplate("Row"));
    ASSERT_NE(copy, nullptr);
    EXPECT_THAT(Names(GameBehaviour::FindGameObjectsWithTagInChild(*copy, "Gem")), ElementsAre("B"));
}

TEST_F(GameBehaviourTest, UniqueRandomNumbersTakeEveryFreeNumberOnceThenRefuse) {
    struct Case {
        const char* name;
        int maxNum;
        // True picks the overload that takes an offset. The draws pass 3 for it, and the expected
        // numbers are still 0, 2, 4 and so on.
        bool evens;                // the form with an offset: 2·k
        std::vector<int> taken;    // in the list before the first draw
        std::vector<int> drawn;    // every number the draws can give, sorted
    };
    // For {-1, 3, 9, 1, 1} below 3 only the 1 lies in range, which leaves 0 and 2. For evens with
    // maxNum 4 the candidates are 0, 2, 4 and 6, so an 8 in the list takes nothing.
    const std::vector<Case> cases = {
        {"from an empty list", 5, false, {}, {0, 1, 2, 3, 4}},
        {"around the ones taken", 6, false, {0, 2, 5}, {1, 3, 4}},
        {"out-of-range and repeated entries take nothing", 3, false, {-1, 3, 9, 1, 1}, {0, 2}},
        {"evens from an empty list", 4, true, {}, {0, 2, 4, 6}},
        {"evens around the ones taken; odd entries take nothing", 4, true, {2, 1, 3, 8}, {0, 4, 6}},
        {"nothing to draw from", 0, false, {}, {}},
        {"all taken already", 2, true, {0, 2}, {}},
    };
    GameBehaviour::SeedRandom(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> list = c.taken;
        std::vector<int> drawn;
        // Draws exactly as often as there are free numbers. The order is random, so the results
        // are sorted before comparing; a repeat or a gap would change the sorted list.
        for (size_t i = 0; i < c.drawn.size(); ++i) {
            const int n = c.evens ? GameBehaviour::UniqueRandomNumber(c.maxNum, 3, list) : GameBehaviour::UniqueRandomNumber(c.maxNum, list);
            ASSERT_EQ(list.size(), c.taken.size() + i + 1);
            EXPECT_EQ(list.back(), n);  // appended as it is returned
            drawn.push_back(n);
        }
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, c.drawn);

        // Every number is taken now: a refusal, said once, and the list as it was.
        const std::vector<int> full = list;
        // Opened after the draws, so it holds only what the refusal writes.
        platform::LogCapture log;
        const int n = c.evens ? GameBehaviour::UniqueRandomNumber(c.maxNum, 3, list) : GameBehaviour::UniqueRandomNumber(c.maxNum, list);
        EXPECT_EQ(n, -1);
        // The -1 must not be appended, or a later call would find it in the list.
        EXPECT_EQ(list, full);
        EXPECT_THAT(log.Texts(), ElementsAre("UniqueRandomNumber: no number below " + std::to_string(c.maxNum) + " is free"));
    }
}

TEST_F(GameBehaviourTest, UniqueRandomNumbersAreUniformOverTheFreeNumbersAndRepeatWithTheSeed) {
    struct Case {
        int maxNum;
        std::vector<int> taken;
    };
    const Case cases[] = {{4, {}}, {5, {0, 3}}, {8, {7, 1, 2, 6}}};
    GameBehaviour::SeedRandom(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxNum);
        // Holds because the taken numbers in these cases are distinct and in range: 5 with {0, 3}
        // leaves 3.
        const int free = c.maxNum - static_cast<int>(c.taken.size());
        const int draws = 3000 * free;
        std::map<int, int> counts;
        for (int i = 0; i < draws; ++i) {
            // A fresh copy for each draw, because the call appends its result and would otherwise
            // use up the free numbers.
            std::vector<int> list = c.taken;
            ++counts[GameBehaviour::UniqueRandomNumber(c.maxNum, list)];
        }
        ASSERT_EQ(static_cast<int>(counts.size()), free);
        for (const auto& [n, count] : counts) {
            EXPECT_TRUE(std::find(c.taken.begin(), c.taken.end(), n) == c.taken.end()) << n;
            // Each free number is expected 3000 times, since there are 3000 draws for each. The
            // seed is fixed, so the outcome does not vary between runs.
            EXPECT_NEAR(count, 3000, 250) << n;  // about 4.5 standard deviations
        }
    }

    // Evens over a range whose doubles would pass the int range stop at its end.
    std::vector<int> evens;
    for (int i = 0; i < 200; ++i) GameBehaviour::UniqueRandomNumber(std::numeric_limits<int>::max(), 0, evens);
    // Doubling beyond the int range would typically show as a negative number, so the sign is
    // checked as well as evenness.
    for (const int n : evens) EXPECT_TRUE(n >= 0 && n % 2 == 0) << n;

    auto sequence = [](uint32_t seed) {
        GameBehaviour::SeedRandom(seed);
        std::vector<int> list;
        // With a million candidates, two seeds giving the same eight numbers by chance is
        // practically ruled out.
        for (int i = 0; i < 8; ++i) GameBehaviour::UniqueRandomNumber(1000000, list);
        return list;
    };
    EXPECT_EQ(sequence(5), sequence(5));
    EXPECT_NE(sequence(5), sequence(6));
}

TEST_F(GameBehaviourTest, LookAtTurnsTheForwardAxisTowardsTheTargetAboutUpOnly) {
    struct Case {
        const char* name;
        glm::vec3 current, target;
        glm::vec3 forward;  // where the forward axis points afterwards
    };
    // Each part of a unit vector along the diagonal, about 0.7071: from (1, 1) to (3, 3) the
    // offset is (2, 2), which has this direction.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {"ahead", {0, 0, 0}, {0, 0, 4}, {0, 0, 1}},
        {"to the right", {1, 0, 1}, {5, 0, 1}, {1, 0, 0}},
        {"behind", {0, 0, 0}, {0, 0, -3}, {0, 0, -1}},
        {"to the left", {0, 0, 0}, {-2, 0, 0}, {-1, 0, 0}},
        {"diagonal, from elsewhere", {1, 0, 1}, {3, 0, 3}, {d, 0, d}},
        {"height is ignored", {0, 0, 0}, {0, 9, 2}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::quat turn = GameBehaviour::LookAt(c.current, c.target);
        // Compares the axes after turning and not the quaternions, because a quaternion and its
        // negative describe the same turn.
        const glm::vec3 forward = turn * glm::vec3(0, 0, 1);
        const glm::vec3 up = turn * glm::vec3(0, 1, 0);
        EXPECT_NEAR(glm::distance(forward, c.forward), 0.0f, 1e-5f);
        // Up must stay put, which rules out any tilt: the target 9 above and 2 ahead still gives a
        // level forward axis.
        EXPECT_NEAR(glm::distance(up, glm::vec3(0, 1, 0)), 0.0f, 1e-5f);
    }
}

TEST_F(GameBehaviourTest, GetChildTransformSearchesDepthFirstLoggingEachChildItVisits) {
    // Root: A (A1, A2 (Deep, Twin)), B, C (Target, Twin)
    GameObject& root = Make("Root");
    GameObject& a = Make("A", &root);
    Make("A1", &a);
    GameObject& a2 = Make("A2", &a);
    Make("Deep", &a2);
    Make("B", &root);
    GameObject& c = Make("C", &root);
    Make("Target", &c);
    Make("Twin", &c);
    // Made last but placed under A2, so it comes before C's "Twin" in the search though it was
    // created after it.
    GameObject& firstTwin = Make("Twin", &a2);  // the depth-first order finds this one first

    struct Case {
        const char* name;
        GameObject* from;
        // Names in the order they are logged; the match itself is included and ends the list.
        std::vector<std::string> visited;
        bool found;
    };
    const Case cases[] = {
        {"A1", &root, {"A", "A1"}, true},
        {"Deep", &root, {"A", "A1", "A2", "Deep"}, true},
        // A's subtree does not hold it: the search goes on to the siblings after A.
        {"Target", &root, {"A", "A1", "A2", "Deep", "Twin", "B", "C", "Target"}, true},
        {"missing", &root, {"A", "A1", "A2", "Deep", "Twin", "B", "C", "Target", "Twin"}, false},
        {"Root", &root, {"A", "A1", "A2", "Deep", "Twin", "B", "C", "Target", "Twin"}, false},  // only below
        {"A", &a2, {"Deep", "Twin"}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        platform::LogCapture log;
        const Ref<GameObject> found = GameBehaviour::GetChildTransform(*k.from, k.name);
        EXPECT_EQ(log.Texts(), k.visited);
        // Stops the test on a mismatch, before an empty reference could be dereferenced below.
        ASSERT_EQ(static_cast<bool>(found), k.found);
        if (k.found) {
            EXPECT_EQ(found->Name(), k.name);
        }
    }
    // Both twins share a name, so only the address tells which one was returned.
    EXPECT_EQ(GameBehaviour::GetChildTransform(root, "Twin").Get(), &firstTwin);
}

class PointerOverUi : public uitest::UiTest {};

TEST_F(PointerOverUi, TrueOnlyOverARaycastTargetOfThatCanvas) {
    GameObject& menu = MakeCanvas("Menu");
    GameObject& popup = MakeCanvas("Popup", 5);
    // Covers 100 to 300 on both axes, so 299,299 is just inside and 50,50 is outside.
    PlaceImage("Play", menu, {100, 100}, {200, 200});
    PlaceImage("Label", menu, {100, 400}, {200, 100}).raycastTarget = false;
    PlaceImage("Close", popup, {600, 600}, {100, 100});
    const platform::Canvas& canvas = *menu.GetComponent<platform::Canvas>();

    EXPECT_TRUE(GameBehaviour::IsPointerOverUIObject(canvas, {150, 150}));
    EXPECT_TRUE(GameBehaviour::IsPointerOverUIObject(canvas, {299, 299}));
    EXPECT_FALSE(GameBehaviour::IsPointerOverUIObject(canvas, {50, 50}));
    EXPECT_FALSE(GameBehaviour::IsPointerOverUIObject(canvas, {150, 450}));  // not a target
    // "Close" does cover this point, but it belongs to the popup; the same point asked of the
    // popup's canvas gives true.
    EXPECT_FALSE(GameBehaviour::IsPointerOverUIObject(canvas, {650, 650}));  // another canvas's
    EXPECT_TRUE(GameBehaviour::IsPointerOverUIObject(*popup.GetComponent<platform::Canvas>(), {650, 650}));

    menu.SetActive(false);
    // The same point gave true above, so the inactive canvas alone makes the difference.
    EXPECT_FALSE(GameBehaviour::IsPointerOverUIObject(canvas, {150, 150}));
}

}  // namespace
