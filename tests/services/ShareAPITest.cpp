/*
 * Follows a share from the request to the sheet and back to the player. ShareScreenshot only
 * places the request; the frame that runs next draws the picture, encodes it and hands it to the
 * scripted sheet, whose answer ends up in ShareAPI::Last() and in a toast. Tests therefore run at
 * least one frame after the request before they look at the recorded calls. The shared text is
 * decoded back to pixels and compared with what the renderer draws.
 */
#include "services/ShareAPI.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "automation/ShareAutomation.h"
#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/data/Base64.h"
#include "platform/log/Log.h"
#include "platform/render/PngCodec.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "services/ScriptedShare.h"
#include "ui/UIMessage.h"

namespace {

using game::ShareAPI;

// Two clearly different colours, so a pixel tells whether the picture was taken at the press
// (blue) or when the frame was drawn (orange).
const platform::Color kEarly{0.0f, 0.0f, 1.0f, 1.0f};
const platform::Color kDrawn{1.0f, 0.5f, 0.0f, 1.0f};

// Presses "share" in its first update, as a button would, and nothing after.
class SharePresser : public platform::Component {
public:
    void OnUpdate() override {
        // Without this flag every further frame would start another share.
        if (pressed_) return;
        pressed_ = true;
        ShareAPI::ShareScreenshot(GetEngine(), "#Title", "The message");
    }

private:
    bool pressed_ = false;
};

// Repaints the background in its first update, after the press: the shared picture must show this.
class Repainter : public platform::Component {
public:
    // Later updates set the same colour again, which changes nothing.
    void OnUpdate() override { GetEngine().GetRenderer().SetClearColor(kDrawn); }
};

struct Decoded {
    glm::ivec2 size{0, 0};
    std::vector<uint8_t> rgb;
    std::array<uint8_t, 3> At(int x, int y) const {
        // Three bytes per pixel, row after row: in a picture 90 wide, pixel (45, 60) starts at (60
        // * 90 + 45) * 3 = 16335. The coordinates must lie inside the picture, as nothing checks
        // them here.
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

class ShareAPITest : public ::testing::Test {
protected:
    // Sets up the smallest scene that can show a message: a UIMessage and a toast with a text
    // child. The toast starts switched off, so finding it on later means that a message was shown.
    ShareAPITest() {
        engine->Outside().share = sheet;
        engine->SetScreenPixels(kPixels);
        engine->GetRenderer().SetClearColor(kEarly);
        platform::Scene& scene = engine->GetScene();
        platform::GameObject& services = scene.CreateObject("Services");
        message = &services.AddComponent<game::UIMessage>();
        platform::GameObject& toast = scene.CreateObject("Toast");
        scene.CreateObject("Text", &toast).AddComponent<platform::Text>();
        toast.SetActive(false);
        message->toast = toast.Self();
    }

    // The presser is made before the painter, because the press has to come while the early colour
    // still stands.
    void PressShareInTheNextFrame() {
        platform::Scene& scene = engine->GetScene();
        scene.CreateObject("Presser").AddComponent<SharePresser>();
        scene.CreateObject("Painter").AddComponent<Repainter>();
    }
    // Undoes the two encodings in turn, Base64 to PNG bytes and PNG to pixels. It returns a value,
    // so it can only use EXPECT; an index beyond the recorded calls throws from at().
    Decoded SharedPicture(size_t call = 0) const {
        Decoded d;
        std::vector<uint8_t> png;
        EXPECT_TRUE(platform::Base64Decode(sheet->calls.at(call).base64Png, png));
        std::string error;
        EXPECT_TRUE(platform::DecodePng(png, d.size, d.rgb, error)) << error;
        return d;
    }
    std::string ToastText() const { return message->toast->GetComponentInChildren<platform::Text>()->text; }

    static constexpr glm::ivec2 kPixels{90, 120};  // wider than the reference screen: bars left and right
    testsupport::CleanStatics statics;
    std::shared_ptr<testsupport::ScriptedShare> sheet = std::make_shared<testsupport::ScriptedShare>();
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>(testsupport::HeadlessOptions());
    game::UIMessage* message = nullptr;
};

TEST_F(ShareAPITest, SharesTheDrawnFrameAtTheScreensPixelSizeAsStandardBase64Png) {
    PressShareInTheNextFrame();
    engine->RunFrame();
    ASSERT_EQ(sheet->calls.size(), 1u);
    EXPECT_EQ(sheet->calls[0].title, "#Title");
    EXPECT_EQ(sheet->calls[0].message, "The message");

    const Decoded picture = SharedPicture();
    EXPECT_EQ(picture.size, kPixels);
    // The background as it was when the frame was drawn, not when the press came; black bars beside.
    EXPECT_EQ(picture.At(kPixels.x / 2, kPixels.y / 2), (std::array<uint8_t, 3>{255, 128, 0}));
    EXPECT_EQ(picture.At(0, kPixels.y / 2), (std::array<uint8_t, 3>{0, 0, 0}));
    // Nothing changes the scene between the frame and this second capture, and PNG loses nothing,
    // so the two must agree byte for byte.
    std::vector<uint8_t> drawn;
    ASSERT_TRUE(engine->GetRenderer().Capture(kPixels, drawn));
    EXPECT_EQ(picture.rgb, drawn);
}

TEST_F(ShareAPITest, TheSharedPictureFollowsTheScreensSizeWhenItChanges) {
    // Differs from the size set in the fixture, so a picture that kept the earlier size would
    // fail.
    engine->SetScreenPixels({540, 960});
    ShareAPI::ShareScreenshot(*engine, "t", "m");
    engine->RunFrame();
    ASSERT_EQ(sheet->calls.size(), 1u);
    EXPECT_EQ(SharedPicture().size, glm::ivec2(540, 960));
}

TEST_F(ShareAPITest, ThePlayerIsToldTheOutcomeForThreeSecondsAndTheHelperObjectGoes) {
    struct Case {
        bool succeed;
        std::string told;
    };
    for (const Case& c : {Case{true, "Saved to /somewhere/shot.png"}, Case{false, "the disk is full"}}) {
        SCOPED_TRACE(c.told);
        sheet->succeed = c.succeed;
        // Both texts get the same wording; `succeed` alone decides which of them the sheet hands
        // back.
        sheet->shownText = c.told;
        sheet->errorText = c.told;
        ShareAPI::ShareScreenshot(*engine, "t", "m");
        engine->RunFrame();
        EXPECT_EQ(engine->GetScene().Find("ShareAPI"), nullptr);
        EXPECT_TRUE(ShareAPI::Last().done);
        EXPECT_EQ(ShareAPI::Last().ok, c.succeed);
        EXPECT_EQ(ToastText(), c.told);
        EXPECT_TRUE(message->toast->ActiveSelf());
        // The two waits stand on either side of the three seconds: the toast is still on at 2.9
        // and off at 3.1. It is thus off again before the next case begins.
        engine->RunFor(2.9);
        EXPECT_TRUE(message->toast->ActiveSelf());
        engine->RunFor(0.2);
        EXPECT_FALSE(message->toast->ActiveSelf());
    }
}

TEST_F(ShareAPITest, TheDumpTellsAFailedShareWithNoFile) {
    sheet->succeed = false;
    ShareAPI::ShareScreenshot(*engine, "t", "m");
    engine->RunFrame();
    nlohmann::json dump;
    game::DumpShare(*engine, dump);
    // For a failed share the message is the sheet's error text, here the default one of the
    // scripted sheet.
    EXPECT_EQ(dump.at("share"), (nlohmann::json{{"ok", false}, {"file", ""}, {"message", "the sheet failed"}}));
}

TEST_F(ShareAPITest, LetsGoOfTheSheetAfterTheCallAlsoWhenItFails) {
    for (const bool succeed : {true, false}) {
        SCOPED_TRACE(succeed);
        sheet->succeed = succeed;
        // The baseline counts the owners that exist outside a share, among them the fixture and
        // the engine.
        const long before = sheet.use_count();
        long during = 0;
        // The hook runs inside ShareImage, the only moment at which the extra owner can be seen.
        sheet->duringShare = [&] { during = sheet.use_count(); };
        ShareAPI::ShareScreenshot(*engine, "t", "m");
        engine->RunFrame();
        EXPECT_EQ(during, before + 1);  // held for the call
        EXPECT_EQ(sheet.use_count(), before);
    }
    // The failing case comes last in the loop, so its error is the one still remembered.
    EXPECT_EQ(ShareAPI::Last().error, "the sheet failed");
}

TEST_F(ShareAPITest, APictureThatCannotBeEncodedNeverReachesTheSheet) {
    std::string shown, error;
    // A 4 by 4 RGB picture needs 4 * 4 * 3 = 48 bytes; with 5 the encoder has to refuse it.
    const ShareAPI::Picture broken{{4, 4}, std::vector<uint8_t>(5)};
    EXPECT_FALSE(ShareAPI::ShareImage(*engine, "t", "m", broken, shown, error));
    EXPECT_NE(error.find("Could not encode the picture"), std::string::npos) << error;
    EXPECT_TRUE(sheet->calls.empty());
}

TEST_F(ShareAPITest, WithoutAShareServiceItSaysSoOnceAndSharesNothing) {
    // Only the engine's pointer is dropped. The fixture keeps the sheet, so its list of calls can
    // still be checked.
    engine->Outside().share.reset();
    platform::LogCapture log;
    ShareAPI::ShareScreenshot(*engine, "t", "m");
    // The second frame would bring out a notice that is repeated.
    engine->RunFrames(2);
    EXPECT_EQ(log.Count("Sharing is not available: this build has no share service"), 1);
    EXPECT_EQ(engine->GetScene().Find("ShareAPI"), nullptr);
    EXPECT_FALSE(ShareAPI::Last().done);
    EXPECT_TRUE(sheet->calls.empty());
}

TEST_F(ShareAPITest, ASceneWithoutAToastStillShares) {
    message->toast = {};
    platform::LogCapture log;
    ShareAPI::ShareScreenshot(*engine, "t", "m");
    engine->RunFrame();
    EXPECT_EQ(sheet->calls.size(), 1u);
    EXPECT_TRUE(ShareAPI::Last().ok);
    // With no panel to show it on, the outcome text goes to the log; the share itself still counts
    // as done well.
    EXPECT_EQ(log.Count("No message panel to show: Shared"), 1);
}

}  // namespace
