#pragma once

#include "platform/system/Desktop.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include "platform/backend/sdl/XdgUrlOpener.h"
#endif

namespace platform {

// The browser, the clipboard and the per-user folder through SDL.
class SdlDesktop final : public Desktop {
public:
    bool OpenUrl(const std::string& address, std::string& error) override;
    bool SetClipboardText(const std::string& text, std::string& error) override;
    std::string ClipboardText() override;
    std::string UserDataFolder(const std::string& organization, const std::string& application, std::string& error) override;

private:
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // SDL cannot tell a browser that did not start there.
    XdgUrlOpener opener_;
#endif
};

}  // namespace platform
