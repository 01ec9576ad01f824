/*
 * Checks what an offscreen backend offers an engine: silent sound, no window, and a desktop that
 * writes to the log. The tests build an engine either with a given backend or with none, then ask
 * it for its devices and services. Failures that a caller can handle come back as a null or false
 * result with the reason in a string.
 */
#include "platform/backend/sdl/SdlBackend.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/log/Log.h"
#include "platform/render/Window.h"
#include "platform/services/Application.h"

using platform::Engine;
using platform::SdlBackend;

namespace {

// The backend is shared with the engine, so a test can keep its own pointer and compare it.
Engine::Options With(const std::shared_ptr<SdlBackend>& backend) {
    Engine::Options options;
    options.backend = backend;
    return options;
}

TEST(SdlBackendTest, OffscreenRunsHaveNoWindowAndSilentSound) {
    const auto backend = std::make_shared<SdlBackend>(SdlBackend::Kind::Offscreen);
    Engine engine(With(backend));
    EXPECT_EQ(&engine.GetBackend(), backend.get());
    EXPECT_TRUE(engine.GetAudio().IsSilent());
    EXPECT_FALSE(backend->DisplayConfigured());
    EXPECT_FALSE(backend->DisplayAvailable());
    std::string error;
    // Refusal is a null window plus a reason, not an exception.
    EXPECT_EQ(backend->OpenWindow(engine, {0, 0}, error), nullptr);
    EXPECT_EQ(error, "this run draws off screen only");
}

TEST(SdlBackendTest, AnEngineWithoutABackendRunsOffscreen) {
    Engine engine{Engine::Options{}};
    auto* backend = dynamic_cast<SdlBackend*>(&engine.GetBackend());
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->GetKind(), SdlBackend::Kind::Offscreen);
}

TEST(SdlBackendTest, OffscreenAddressesAndClipboardGoToTheLog) {
    Engine engine{Engine::Options{}};
    platform::LogCapture log;
    EXPECT_TRUE(engine.GetApplication().OpenUrl("https://example.org/page"));
    EXPECT_EQ(log.Count("open https://example.org/page"), 1);

    platform::Desktop& desktop = engine.GetBackend().GetDesktop();
    std::string error;
    EXPECT_EQ(desktop.ClipboardText(), "");
    EXPECT_TRUE(desktop.SetClipboardText("/pictures/strip.png", error));
    // The text reads back within the run, besides being logged.
    EXPECT_EQ(desktop.ClipboardText(), "/pictures/strip.png");
    EXPECT_EQ(log.Count("clipboard /pictures/strip.png"), 1);
}

}  // namespace
