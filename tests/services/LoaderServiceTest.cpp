/*
 * Exercises the service that switches a spinner object on and off. The fixture registers the
 * component types, and Make builds a service with a child spinner by hand; tests then call the
 * service by message or directly and compare IsShown with the spinner's own active flag. One test
 * leaves the spinner out, and the last one builds service and spinner from a template. The service
 * also registers itself in a static Instance, which is why the fixture holds a statics guard
 * around the engine.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "core/GameComponents.h"
#include "platform/EngineFixture.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "services/LoaderService.h"

namespace {

using game::LoaderService;

class LoaderServiceTest : public ::testing::Test {
protected:
    // The template test names its component by the string "LoaderService", which the registry must
    // know before the template is instantiated.
    LoaderServiceTest() { game::RegisterAllComponents(engine.Registry()); }

    // A service with its spinner, off as in the scene.
    LoaderService& Make(const std::string& name) {
        platform::GameObject& object = engine.GetScene().CreateObject(name);
        platform::GameObject& spinner = engine.GetScene().CreateObject("Spinner", &object);
        spinner.SetActive(false);
        LoaderService& service = object.AddComponent<LoaderService>();
        service.loader = spinner.Self();
        return service;
    }

    // Declared before the engine, so it is set up first and torn down after the engine and its
    // components are gone.
    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
};

TEST_F(LoaderServiceTest, ShowAndHideSwitchTheSpinnerWithoutNesting) {
    LoaderService& service = Make("Loader");
    struct Step {
        const char* call;
        bool on;
    };
    // Two Shows followed by one Hide must leave the spinner off. A service that counted its calls
    // would stand at 2 - 1 = 1 there and keep it on. The leading Hide covers a call on a spinner
    // that is already off.
    const Step steps[] = {{"Hide", false}, {"Show", true}, {"Show", true}, {"Hide", false}, {"Hide", false},
                          {"Show", true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.call);
        // The scene's bindings reach the same operations.
        service.Object().SendMessage(s.call);
        EXPECT_EQ(service.loader->ActiveSelf(), s.on);
        EXPECT_EQ(service.IsShown(), s.on);
    }
}

TEST_F(LoaderServiceTest, TheFirstServiceRegistersAndARemovedOneCountsAsNone) {
    LoaderService& first = Make("First");
    LoaderService& second = Make("Second");
    EXPECT_EQ(LoaderService::Instance.Get(), &first);
    engine.GetScene().DestroyImmediate(first.Object());
    // The second service does not move up when the registered one is destroyed; the reference
    // simply tests as false.
    EXPECT_FALSE(LoaderService::Instance);
    EXPECT_FALSE(second.IsShown());
}

TEST_F(LoaderServiceTest, WithoutASpinnerEachCallIsOneLogLine) {
    LoaderService& service = engine.GetScene().CreateObject("Loader").AddComponent<LoaderService>();
    platform::LogCapture log;
    service.Show();
    service.Hide();
    EXPECT_FALSE(service.IsShown());
    EXPECT_EQ(log.Count("LoaderService on \"Loader\" has no spinner to switch on"), 1);
    EXPECT_EQ(log.Count("LoaderService on \"Loader\" has no spinner to switch off"), 1);
    // The total of two shows that nothing else was logged besides the two lines counted above.
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(LoaderServiceTest, TheSpinnerIsSceneData) {
    ASSERT_TRUE(engine.Assets().AddTemplate(nlohmann::json::parse(R"({"name": "Services",
        "components": [{"type": "LoaderService", "loader": "Spinner"}],
        "children": [{"name": "Spinner", "active": false}]})"),
                                            "services.json"));
    platform::GameObject* services = engine.GetScene().Instantiate(engine.Assets().FindTemplate("Services"));
    ASSERT_NE(services, nullptr);
    LoaderService* service = services->GetComponent<LoaderService>();
    ASSERT_NE(service, nullptr);
    ASSERT_TRUE(service->loader);
    EXPECT_EQ(service->loader->Name(), "Spinner");
    // The name in the template has to resolve to the child of this very instance, not to some
    // other object called "Spinner".
    EXPECT_EQ(service->loader->Parent(), services);
    EXPECT_EQ(LoaderService::Instance.Get(), service);
    service->Show();
    EXPECT_TRUE(service->loader->ActiveSelf());
}

}  // namespace
