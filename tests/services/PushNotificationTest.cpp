/*
 * Exercises the push notification component: the first instance registers itself in a static
 * reference, Init raises no event and logs nothing, and the settings can be dumped as fields
 * through the component registry. The fixture registers the types and guards the statics, since
 * both the instance and the event outlive a single object.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "core/GameComponents.h"
#include "platform/EngineFixture.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "services/PushNotification.h"

namespace {

using game::PushNotification;

class PushNotificationTest : public ::testing::Test {
protected:
    PushNotificationTest() { game::RegisterAllComponents(engine.Registry()); }

    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
};

TEST_F(PushNotificationTest, TheFirstOneRegistersAndInitDoesNothing) {
    PushNotification& first = engine.GetScene().CreateObject("First").AddComponent<PushNotification>();
    PushNotification& second = engine.GetScene().CreateObject("Second").AddComponent<PushNotification>();
    EXPECT_EQ(PushNotification::Instance.Get(), &first);
    int heard = 0;
    // The handler only counts, so a count still at 0 after Init and two frames shows that no
    // notification was raised.
    PushNotification::OnNotificationRecieved.Add([&heard](const auto&, const std::string&) { ++heard; });
    platform::LogCapture log;
    PushNotification::Init();
    engine.RunFrames(2);  // nothing before the first frame either
    EXPECT_EQ(PushNotification::Instance.Get(), &first);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(log.Entries().empty());
    engine.GetScene().DestroyImmediate(first.Object());
    // Removing the registered component leaves no instance; the second one does not take its
    // place.
    EXPECT_FALSE(PushNotification::Instance);
    EXPECT_FALSE(second.enable);
}

TEST_F(PushNotificationTest, TheSettingsAreSceneData) {
    auto& push = engine.GetScene().CreateObject("Push").AddComponent<PushNotification>();
    push.appId = "app-7";
    push.enable = true;
    const nlohmann::json fields = engine.Registry().Dump(push);
    // The fallbacks here and below differ from the values set, so a field missing from the dump
    // fails the test.
    EXPECT_EQ(fields.value("appId", ""), "app-7");
    EXPECT_EQ(fields.value("enable", false), true);
}

}  // namespace
