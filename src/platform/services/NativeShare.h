// src/platform/services/NativeShare.h
#pragma once
#include <functional>
#include <string>
namespace platform {
// The platform's share sheet and the storage permission it needs.
class NativeShare {
public:
    enum class Permission { Granted, Denied, DeniedForever };
    virtual ~NativeShare() = default;
    virtual bool HasStoragePermission() = 0;
    // Asks the player; the answer comes later through `answer`, on the main thread.
    virtual void RequestStoragePermission(std::function<void(Permission)> answer) = 0;
    // Shares a PNG given as standard Base64 text with a title and a message. On success `shown` is
    // what the platform told the player (a desktop: "Saved to PATH"); on failure `error` says why.
    virtual bool ShareImage(const std::string& title, const std::string& message, const std::string& base64Png,
                            std::string& shown, std::string& error) = 0;
};
}  // namespace platform
