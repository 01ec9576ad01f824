#pragma once

#include <string>

namespace platform {

// What the operating system offers the game besides a window: the browser, the clipboard and the
// per-user folder for saved data. Each call returns false (or "") with `error` set when it cannot.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens the address in the user's browser.
    virtual bool OpenUrl(const std::string& address, std::string& error) = 0;
    virtual bool SetClipboardText(const std::string& text, std::string& error) = 0;
    // "" when the clipboard holds no text.
    virtual std::string ClipboardText() = 0;
    // The folder the system keeps for this application's data (created if missing), ending in '/'.
    virtual std::string UserDataFolder(const std::string& organization, const std::string& application,
                                       std::string& error) = 0;
};

}  // namespace platform
