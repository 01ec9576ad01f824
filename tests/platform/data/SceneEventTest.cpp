/*
 * Builds a small clock tower from JSON, rings it with messages, and reads back what each bell
 * recorded and what was logged. The tower's alarm holds a list of calls, each naming a target
 * object, a message and perhaps an argument; sending "Go" to the root makes the alarm invoke that
 * list. The first test follows a good list through two copies of the tower. The second feeds in
 * lists the loader must refuse, then destroys a target after loading. Both tests need their towers
 * added to the asset library before they can find and instantiate them.
 */
#include "platform/data/SceneEvent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Bell.h"
#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace {

using loadertest::Bell;
using platform::GameObject;

// Raises its scene-bound event when told to.
class Alarm final : public platform::Component {
public:
    platform::SceneEvent onRing;
    static void Fields(platform::FieldList<Alarm>& f) {
        f.Event("onRing", &Alarm::onRing);
        // SendMessage("Go") on the tower's root ends here. The text passed to Invoke is the name
        // that opens the log line when a target is gone, as in "Alarm: the target of the message".
        f.Message("Go", [](Alarm& alarm) { alarm.onRing.Invoke("Alarm"); });
    }
};

class SceneEventTest : public ::testing::Test {
protected:
    SceneEventTest() {
        engine.Registry().Register<Alarm>("Alarm");
        engine.Registry().Register<Bell>("Bell");
    }
    // A clock tower: the alarm on the root, two bells below it; `calls` is the alarm's event.
    bool AddTower(const nlohmann::json& calls) {
        // The brace depth matters: nlohmann turns a list of string-keyed pairs into an object and
        // other lists into arrays. "components" therefore needs one extra pair of braces to become
        // an array holding one object.
        const nlohmann::json tower = {
            {"name", "Tower"},
            {"components", {{{"type", "Alarm"}, {"onRing", calls}}}},
            {"children", {{{"name", "Big"}, {"components", {{{"type", "Bell"}}}}},
                          {{"name", "Small"}, {"components", {{{"type", "Bell"}}}}}}}};
        return engine.Assets().AddTemplate(tower, "tower.json");
    }
    // Children are counted in file order, so 0 is Big and 1 is Small until one is destroyed. The
    // child and its bell must exist, because neither is checked here.
    static std::vector<int>& Rung(GameObject& tower, size_t bell) { return tower.Child(bell).GetComponent<Bell>()->rung; }

    platform::Engine engine{testsupport::HeadlessOptions()};
};

TEST_F(SceneEventTest, SendsTheScenesMessagesInOrderThenTheCodesListenersAndCopiesFollowTheirOwnObjects) {
    // Small is called first and third with Big in between. RingTimes with "3" records 3 and a
    // plain Ring records 1, so Small must end with {3, 1}; swapped calls would give {1, 3}.
    ASSERT_TRUE(AddTower({{{"target", "Small"}, {"message", "RingTimes"}, {"argument", "3"}},
                          {{"target", "Big"}, {"message", "Ring"}},
                          {{"target", "Small"}, {"message", "Ring"}}}));
    GameObject* first = engine.GetScene().Instantiate(engine.Assets().FindTemplate("Tower"));
    GameObject* second = engine.GetScene().Instantiate(engine.Assets().FindTemplate("Tower"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    std::vector<std::string> order;
    Alarm& alarm = *first->GetComponent<Alarm>();
    // The listener notes how many rings Small has when it runs. Seeing 2 shows that it came after
    // the last of the scene's calls, not between them.
    alarm.onRing.AddListener([&] { order.push_back("code saw " + std::to_string(Rung(*first, 1).size()) + " rings"); });

    first->SendMessage("Go");
    EXPECT_EQ(Rung(*first, 0), (std::vector<int>{1}));
    EXPECT_EQ(Rung(*first, 1), (std::vector<int>{3, 1}));
    EXPECT_EQ(order, (std::vector<std::string>{"code saw 2 rings"}));
    EXPECT_TRUE(Rung(*second, 0).empty()) << "each copy rings its own bells";

    second->SendMessage("Go");
    EXPECT_EQ(Rung(*second, 1), (std::vector<int>{3, 1}));
    EXPECT_EQ(order.size(), 1u) << "a listener added by code is not copied";
}

TEST_F(SceneEventTest, LoadingRefusesMessagesNothingHandlesAndSendingSkipsAGoneTarget) {
    struct Case {
        const char* name;
        nlohmann::json calls;
        const char* line;
    };
    const Case cases[] = {
        {"a message nothing handles", {{{"target", "Big"}, {"message", "Rnig"}}},
         "tower.json: root \"Tower\" > components[0] \"Alarm\": no component of the target \"Tower/Big\" handles "
         "the message \"Rnig\""},
        {"an argument the handler cannot take", {{{"target", "Big"}, {"message", "RingTimes"}, {"argument", "often"}}},
         "tower.json: root \"Tower\" > components[0] \"Alarm\": the message \"RingTimes\" to the target \"Tower/Big\" "
         "needs a whole number, not the argument \"often\""},
        {"a member no call has", {{{"target", "Big"}, {"mesage", "Ring"}}},
         "tower.json: root \"Tower\" > components[0] \"Alarm\": field \"onRing\": [0]: unknown member \"mesage\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the count of one line per case.
        platform::LogCapture log;
        EXPECT_FALSE(AddTower(c.calls));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].text, c.line);
    }

    // This tower reuses the name of the three refused ones, so a refused load must not leave a
    // "Tower" behind that blocks it.
    ASSERT_TRUE(AddTower({{{"target", "Big"}, {"message", "Ring"}}, {{"target", "Small"}, {"message", "Ring"}}}));
    GameObject* tower = engine.GetScene().Instantiate(engine.Assets().FindTemplate("Tower"));
    ASSERT_NE(tower, nullptr);
    // The calls were accepted while Big existed. Removing it afterwards leaves the first call
    // without a target, and the second must still reach Small.
    engine.GetScene().DestroyImmediate(tower->Child(0));
    platform::LogCapture log;
    tower->SendMessage("Go");
    EXPECT_EQ(Rung(*tower, 0), (std::vector<int>{1}));  // the small bell, now the first child
    EXPECT_TRUE(log.Contains("Alarm: the target of the message \"Ring\" is gone; it is not sent"));
}

}  // namespace
