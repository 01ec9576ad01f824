/*
 * Carries a screenshot from the renderer to the platform's share sheet. ShareScreenshot puts a
 * ShareAPI on a new object and starts Sharing, which captures the screen, has ShareImage encode
 * and send it, and ends in Finish. Finish records the outcome, tells the player and destroys the
 * object, after a failed capture too. The outcome is static, so it outlives the object that
 * produced it.
 */
#include "services/ShareAPI.h"

#include <memory>
#include <utility>

#include "platform/Engine.h"
#include "platform/data/Base64.h"
#include "platform/log/Log.h"
#include "platform/render/PngCodec.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/services/NativeShare.h"
#include "ui/UIMessage.h"

namespace game {

ShareAPI::Outcome ShareAPI::last_;

const ShareAPI::Outcome& ShareAPI::Last() { return last_; }

void ShareAPI::Reset() { last_ = Outcome{}; }

void ShareAPI::ShareScreenshot(platform::Engine& engine, const std::string& title, const std::string& message) {
    // Checked before the object is made, so without a share service the scene and the last outcome
    // stay as they were.
    if (!engine.Outside().share) {
        platform::Log::Line("Sharing is not available: this build has no share service");
        return;
    }
    ShareAPI& share = engine.GetScene().CreateObject("ShareAPI").AddComponent<ShareAPI>(title, message);
    share.StartSequence(share.Sharing());
}

bool ShareAPI::ShareImage(platform::Engine& engine, const std::string& title, const std::string& message,
                          const Picture& picture, std::string& shown, std::string& error) {
    std::vector<uint8_t> png;
    if (!platform::EncodePng(picture.size, picture.rgb, png, error)) {
        error = "Could not encode the picture: " + error;
        return false;
    }
    const std::string base64 = platform::Base64Encode(png);
    // clear() alone keeps the capacity; shrink_to_fit asks for the memory back, so the PNG need
    // not sit beside its Base64 text, which is a third longer, during the share call.
    png.clear();
    png.shrink_to_fit();
    std::shared_ptr<platform::NativeShare> sheet = engine.Outside().share;
    if (!sheet) {
        error = "Sharing is not available: this build has no share service";
        return false;
    }
    const bool ok = sheet->ShareImage(title, message, base64, shown, error);
    sheet.reset();  // let go of the sheet whatever it answered
    // A failure needs a reason, because Finish logs this text and shows it to the player.
    if (!ok && error.empty()) error = "Could not share the picture";
    return ok;
}

platform::Sequence ShareAPI::Sharing() {
    co_await platform::EndOfFrame();
    platform::Engine& engine = GetEngine();
    std::string shown, error;
    bool ok = false;
    {
        // At three bytes a pixel, a 1080 by 1920 screen takes 6,220,800 bytes, a good reason to
        // end its life with this block.
        Picture picture;
        picture.size = engine.ScreenPixels();
        if (!engine.GetRenderer().Capture(picture.size, picture.rgb))
            error = "Could not take the picture of the screen";
        else
            ok = ShareImage(engine, title_, message_, picture, shown, error);
    }  // the picture goes here, whatever the outcome
    Finish(ok, shown, error);
}

void ShareAPI::Finish(bool ok, const std::string& shown, const std::string& error) {
    last_ = {true, ok, shown, error};
    if (!ok) platform::Log::Line("Share failed: " + error);
    const std::string& text = ok ? shown : error;
    UIMessage::Tell(text);
    // This comes last because it removes the object that owns this component and its sequence.
    GetEngine().GetScene().Destroy(Object());
}

}  // namespace game
