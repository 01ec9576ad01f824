#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/NativeShare.h"

namespace testsupport {

// A share sheet that does what the test says: it records every share, answers as `succeed` and
// `shownText`/`errorText` say, and keeps permission requests until the test answers them.
class ScriptedShare final : public platform::NativeShare {
public:
    struct Call {
        std::string title, message, base64Png;
    };

    bool permitted = true;
    bool succeed = true;
    std::string shownText = "Shared";
    std::string errorText = "the sheet failed";
    std::function<void()> duringShare;  // runs inside each ShareImage, before it answers
    std::vector<Call> calls;
    std::vector<std::function<void(Permission)>> pendingRequests;

    bool HasStoragePermission() override { return permitted; }
    void RequestStoragePermission(std::function<void(Permission)> answer) override {
        pendingRequests.push_back(std::move(answer));
    }
    bool ShareImage(const std::string& title, const std::string& message, const std::string& base64Png,
                    std::string& shown, std::string& error) override {
        calls.push_back({title, message, base64Png});
        if (duringShare) duringShare();
        if (succeed)
            shown = shownText;
        else
            error = errorText;
        return succeed;
    }
};

}  // namespace testsupport
