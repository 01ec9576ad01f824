/*
 * Exercises the way FirebaseService gets its app handle from an app SDK's dependency check, and
 * that frames go on whatever the answer is. A test puts the SDK into the engine's options, adds
 * the service to a scene object and runs frames so that the check starts. The scripted SDK holds
 * the check until the test answers it, so the states before and after can be compared; the last
 * test uses the desktop SDK on real files. Results are read from App() and the captured log, so a
 * LogCapture must exist before the event whose lines it counts.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/GameComponents.h"
#include "platform/EngineFixture.h"
#include "platform/TempDir.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/services/DesktopAppSdk.h"
#include "services/FirebaseService.h"
#include "services/ScriptedAppSdk.h"

namespace {

namespace fs = std::filesystem;
using game::FirebaseService;
using platform::DependencyStatus;
using Code = DependencyStatus::Code;

// The SDK has to be in the options before the engine is built from them. Tests pass a copy of
// their pointer and keep their own, through which they later answer or join the check.
platform::Engine::Options WithSdk(std::shared_ptr<platform::AppSdk> sdk) {
    auto options = testsupport::HeadlessOptions();
    options.outside.appSdk = std::move(sdk);
    return options;
}

FirebaseService& Add(platform::Engine& engine) {
    return engine.GetScene().CreateObject("Services").AddComponent<FirebaseService>();
}

// Counts only entries flagged as errors, so a plain notice is left out: without an SDK the log
// holds one entry, yet this returns 0.
int Errors(const platform::LogCapture& log) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.error ? 1 : 0;
    return n;
}

TEST(FirebaseServiceTest, TheCheckStartsBeforeTheFirstFrameAndItsAnswerDecidesTheApp) {
    struct Case {
        DependencyStatus status;
        const char* errorLine;  // nullptr: none
    };
    // The detail text follows the code name in parentheses, so UnavailableOther with
    // "manifest.json cannot be read" ends in "UnavailableOther (manifest.json cannot be read)".
    const Case cases[] = {
        {{Code::Available, ""}, nullptr},
        {{Code::UnavailableMissing, "audio/button.wav is missing"},
         "Could not resolve all Firebase dependencies: UnavailableMissing (audio/button.wav is missing)"},
        {{Code::UnavailableInvalid, ""}, "Could not resolve all Firebase dependencies: UnavailableInvalid"},
        {{Code::UnavailableUpdateRequired, ""},
         "Could not resolve all Firebase dependencies: UnavailableUpdateRequired"},
        {{Code::UnavailableOther, "manifest.json cannot be read"},
         "Could not resolve all Firebase dependencies: UnavailableOther (manifest.json cannot be read)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.Name());
        const auto sdk = std::make_shared<testsupport::ScriptedAppSdk>();
        platform::Engine engine(WithSdk(sdk));
        FirebaseService& service = Add(engine);
        // Adding the component asks nothing yet; the first frame takes the count of waiting checks
        // from 0 to 1.
        EXPECT_EQ(sdk->Pending(), 0);
        engine.RunFrame();
        ASSERT_EQ(sdk->Pending(), 1);
        EXPECT_EQ(service.App(), nullptr);  // nothing before the answer
        // Opened only now, so that the exact entry count covers what the answer causes and not the
        // lines of start-up.
        platform::LogCapture log;
        // Answer joins its worker thread before it returns, so App() and the log can be read at
        // once, without another frame.
        sdk->Answer(c.status);
        EXPECT_EQ(service.App() != nullptr, c.errorLine == nullptr);
        ASSERT_EQ(log.Entries().size(), c.errorLine ? 1u : 0u);
        if (c.errorLine != nullptr) {
            EXPECT_EQ(log.Entries()[0].text, c.errorLine);
            EXPECT_TRUE(log.Entries()[0].error);  // the game's one error line
        }
        // The game runs on either way, and the check is not asked again.
        engine.RunFrames(3);
        EXPECT_EQ(sdk->Pending(), 0);
    }
}

TEST(FirebaseServiceTest, WithoutAnAppSdkItSaysSoOnceAndDoesWithout) {
    testsupport::CleanStatics statics;
    platform::Engine engine(testsupport::HeadlessOptions());
    // Opened before the service is added, so a line written while adding would count too. Three
    // frames must still give a single entry.
    platform::LogCapture log;
    FirebaseService& service = Add(engine);
    engine.RunFrames(3);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(Errors(log), 0);
    EXPECT_EQ(service.App(), nullptr);
}

TEST(FirebaseServiceTest, AnAnswerAfterTheServiceWasRemovedTouchesNothing) {
    const auto sdk = std::make_shared<testsupport::ScriptedAppSdk>();
    platform::Engine engine(WithSdk(sdk));
    FirebaseService& service = Add(engine);
    engine.RunFrame();
    // The SDK still holds the service's continuation after this, while the reference `service` no
    // longer refers to a live object and must not be used below.
    engine.GetScene().DestroyImmediate(service.Object());
    platform::LogCapture log;
    sdk->Answer({Code::Available, ""});  // a use after free here shows under the sanitizers
    // The first answer already emptied the waiting list, so this one finds no check to call.
    sdk->Answer({Code::UnavailableMissing, ""});
    EXPECT_EQ(sdk->Pending(), 0);
    EXPECT_TRUE(log.Entries().empty());
}

// The desktop SDK over a copied, broken content folder, with the game's whole scene running.
TEST(FirebaseServiceTest, ABrokenContentFolderGivesTheErrorLineAndTheGameRunsOn) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> breakIt;
        const char* errorLine;  // nullptr: no error
    };
    // Files the game only reaches later in play, so the scene itself still loads.
    const Case cases[] = {
        {"intact", [](const fs::path&) {}, nullptr},
        {"one missing", [](const fs::path& root) { fs::remove(root / "art/shop/cheer/char7.svg"); },
         "Could not resolve all Firebase dependencies: UnavailableMissing (art/shop/cheer/char7.svg is missing)"},
        {"one changed", [](const fs::path& root) { std::ofstream(root / "art/ui/background.svg", std::ios::app) << "<!-- -->\n"; },
         "Could not resolve all Firebase dependencies: UnavailableInvalid (art/ui/background.svg does not match the "
         "manifest)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::CleanStatics statics;
        testsupport::TempDir dir{"firebase"};
        const fs::path assets = dir.Path() / "assets";
        // Each case damages its own fresh copy, so the real assets stay as they are and no damage
        // carries over to the next case.
        fs::copy(SF_ASSETS_DIR, assets, fs::copy_options::recursive);
        c.breakIt(assets);
        // The manifest is not part of the copy and stays unchanged, which is how a file removed or
        // altered in the copy shows up as a mismatch.
        const auto sdk = std::make_shared<platform::DesktopAppSdk>(assets, SF_ASSETS_MANIFEST);
        auto options = WithSdk(sdk);
        // The game loads from the same damaged folder that the SDK checks.
        options.assetsDir = assets.string();
        platform::LogCapture log;
        {
            // The engine lives in an inner block and ends before the errors are counted, so lines
            // written while it shuts down are counted as well.
            platform::Engine engine(options);
            game::RegisterAllComponents(engine.Registry());
            ASSERT_TRUE(engine.Assets().LoadTemplates());
            ASSERT_TRUE(engine.LoadSceneNow("game"));
            platform::GameObject* holder = engine.GetScene().Find("OutsideServices");
            FirebaseService* service = holder ? holder->GetComponent<FirebaseService>() : nullptr;
            ASSERT_NE(service, nullptr) << "the game scene carries the app SDK's check";
            engine.RunFrames(2);
            // The check runs on a thread of its own; reading App() without waiting for it would
            // make the result depend on timing.
            sdk->Join();
            EXPECT_EQ(service->App() != nullptr, c.errorLine == nullptr);
            engine.RunFor(1.0);  // plays on
            EXPECT_GE(engine.GetTime().FrameCount(), 60u);
        }
        EXPECT_EQ(Errors(log), c.errorLine ? 1 : 0);
        if (c.errorLine != nullptr) {
            // Together with the error total of 1, this shows that the expected line is the only
            // error and is not repeated.
            EXPECT_EQ(log.Count(c.errorLine), 1);
        }
    }
}

}  // namespace
