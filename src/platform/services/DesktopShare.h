#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "platform/Identity.h"
#include "platform/services/NativeShare.h"

namespace platform {

class Backend;

// Sharing on a desktop, where there is no share sheet: the picture is saved in the user's Pictures
// folder as <appName>-YYYYMMDD-HHMMSS.png (with -2, -3, ... when that name is taken), the message and
// the file's path go on the clipboard, and the player is told where the file is. No permission is
// needed, so it is always granted.
class DesktopShare final : public NativeShare {
public:
    struct Options {
        std::string home;  // "" = $HOME
        // The moment the picture is named after; null = now. Local time.
        std::function<std::time_t()> now;
    };

    DesktopShare(std::shared_ptr<Backend> backend, const Identity& identity, Options options);
    DesktopShare(std::shared_ptr<Backend> backend, const Identity& identity)
        : DesktopShare(std::move(backend), identity, Options{}) {}

    bool HasStoragePermission() override { return true; }
    void RequestStoragePermission(std::function<void(Permission)> answer) override;
    bool ShareImage(const std::string& title, const std::string& message, const std::string& base64Png,
                    std::string& shown, std::string& error) override;

    // The user's Pictures folder: XDG_PICTURES_DIR of the XDG user-dirs file (under
    // $XDG_CONFIG_HOME, else ~/.config), else ~/Pictures. "" when there is no home folder.
    std::string PicturesFolder() const;
    // The file the last successful share wrote; "" before the first.
    const std::string& LastFile() const { return lastFile_; }

private:
    std::string Home() const;
    std::time_t Now() const;

    std::shared_ptr<Backend> backend_;
    std::string prefix_;
    Options options_;
    std::string lastFile_;
};

}  // namespace platform
