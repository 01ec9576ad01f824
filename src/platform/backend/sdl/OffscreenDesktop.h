#pragma once

#include <string>

#include "platform/system/Desktop.h"

namespace platform {

// The desktop of a run without a window: addresses and clipboard text go to the log instead of
// the browser and the system clipboard (which stays the player's), the clipboard is kept in
// memory, and the per-user folder is the system's as in a windowed run.
class OffscreenDesktop final : public Desktop {
public:
    bool OpenUrl(const std::string& address, std::string& error) override;
    bool SetClipboardText(const std::string& text, std::string& error) override;
    std::string ClipboardText() override { return clipboard_; }
    std::string UserDataFolder(const std::string& organization, const std::string& application, std::string& error) override;

private:
    std::string clipboard_;
};

}  // namespace platform
