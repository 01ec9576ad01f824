/*
 * Drives platform::Application through headless engines. The first two tests take an engine's own
 * application, replace its platform, URL opener or clock, and read the effect back, so the results
 * do not depend on the time of day. The last test follows the static current pointer: building an
 * engine sets it and destroying that engine clears it, so the nested scopes fix the order of
 * events.
 */
#include <ctime>

#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/services/Application.h"

using platform::Application;
using platform::RuntimePlatform;

namespace {

TEST(ApplicationTest, PlatformNamesAndDefaults) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    Application& app = engine.GetApplication();
    EXPECT_EQ(app.Platform(), RuntimePlatform::Desktop);
    EXPECT_FALSE(app.IsAndroid());
    EXPECT_FALSE(app.IsIPhone());
    struct Case {
        const char* name;
        bool ok;
        RuntimePlatform platform;
    };
    for (const Case c : {Case{"desktop", true, RuntimePlatform::Desktop}, Case{"android", true, RuntimePlatform::Android},
                         Case{"ios", true, RuntimePlatform::IPhone}, Case{"Android", false, RuntimePlatform::Desktop},
                         Case{"", false, RuntimePlatform::Desktop}}) {
        // Desktop is also the result the failing rows expect, so a rejected name must not leave
        // another platform in p.
        RuntimePlatform p = RuntimePlatform::Desktop;
        EXPECT_EQ(Application::ParsePlatform(c.name, p), c.ok) << c.name;
        EXPECT_EQ(p, c.platform) << c.name;
    }
    app.SetPlatform(RuntimePlatform::Android);
    EXPECT_TRUE(app.IsAndroid());
}

TEST(ApplicationTest, QuitOpenAndClock) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    Application& app = engine.GetApplication();
    std::vector<std::string> opened;
    app.SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(app.OpenUrl("https://example.org/page"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/page"}));

    app.SetClock([] { return std::time_t{86400 * 365}; });  // 1971-01-01 00:00:00 UTC
    const std::tm t = app.LocalTime();
    // West of Greenwich the local date is still 31 December 1970: tm_yday is 364, so 1970 + 1
    // gives 1971. Elsewhere tm_yday is 0 and the year is already 1971.
    EXPECT_EQ(t.tm_year + 1900 + (t.tm_yday > 300 ? 1 : 0), 1971);  // whatever the local zone

    app.Quit();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST(ApplicationTest, CurrentIsTheLiveEnginesAndClearsWithIt) {
    EXPECT_EQ(Application::Current(), nullptr);
    {
        platform::Engine first{testsupport::HeadlessOptions()};
        EXPECT_EQ(Application::Current(), &first.GetApplication());
        {
            platform::Engine second{testsupport::HeadlessOptions()};
            EXPECT_EQ(Application::Current(), &second.GetApplication());
        }
        // The newer engine is gone; the older one is not made current again.
        EXPECT_EQ(Application::Current(), nullptr);
        // The pointer is null here, so it must be set by hand before the calls through Current()
        // below.
        Application::SetCurrent(&first.GetApplication());
        first.GetApplication().SetClock([] { return std::time_t{1000}; });
        const std::tm viaCurrent = Application::Current()->LocalTime();
        // mktime takes a non-const pointer and may normalise what it points to, hence the copy.
        std::tm copy = viaCurrent;
        EXPECT_EQ(std::mktime(&copy), std::time_t{1000});
    }
    EXPECT_EQ(Application::Current(), nullptr);
}

}  // namespace
