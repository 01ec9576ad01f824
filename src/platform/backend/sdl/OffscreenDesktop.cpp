#include "platform/backend/sdl/OffscreenDesktop.h"

#include "platform/backend/sdl/SdlDesktop.h"
#include "platform/log/Log.h"

namespace platform {

bool OffscreenDesktop::OpenUrl(const std::string& address, std::string&) {
    Log::Line("open " + address);
    return true;
}

bool OffscreenDesktop::SetClipboardText(const std::string& text, std::string&) {
    Log::Line("clipboard " + text);
    clipboard_ = text;
    return true;
}

std::string OffscreenDesktop::UserDataFolder(const std::string& organization, const std::string& application,
                                             std::string& error) {
    // Needs no video system, so it is the same folder a windowed run saves in.
    return SdlDesktop().UserDataFolder(organization, application, error);
}

}  // namespace platform
