#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/AppSdk.h"

namespace platform {

// The app SDK on a desktop: its dependencies are the installed content. The check reads the
// manifest the build wrote (each file's size and CRC-32) and compares every listed file under the
// content folder, on a worker thread of its own. Missing files answer UnavailableMissing, a
// changed one UnavailableInvalid, naming the first and how many others; an unreadable manifest
// answers UnavailableOther. Destroying the SDK waits for the checks under way (the content is read
// in a few milliseconds), so a short run still hears its answer.
class DesktopAppSdk final : public AppSdk {
public:
    DesktopAppSdk(std::filesystem::path assetsDir, std::filesystem::path manifest);
    // The SDK for this content folder: its own manifest.json when it has one (an installed game),
    // else `builtManifest`, the one the build wrote for the source tree's content.
    static std::shared_ptr<DesktopAppSdk> ForContent(const std::filesystem::path& assetsDir,
                                                     const std::filesystem::path& builtManifest);
    ~DesktopAppSdk() override;
    DesktopAppSdk(const DesktopAppSdk&) = delete;
    DesktopAppSdk& operator=(const DesktopAppSdk&) = delete;

    void CheckAndFixDependencies(Continuation then) override;
    std::shared_ptr<AppHandle> DefaultApp() override;

    // Waits until every check started so far has answered.
    void Join();

    // The check itself, on the calling thread (the worker runs this).
    static DependencyStatus Check(const std::filesystem::path& assetsDir, const std::filesystem::path& manifest);

private:
    const std::filesystem::path assetsDir_;
    const std::filesystem::path manifest_;
    std::mutex mutex_;                    // guards app_ and workers_
    std::shared_ptr<AppHandle> app_;
    std::vector<std::thread> workers_;
};

}  // namespace platform
