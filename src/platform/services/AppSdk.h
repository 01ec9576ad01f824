#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// What the app SDK's dependency check found. `detail` says what failed, for the log line.
struct DependencyStatus {
    enum class Code {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdateRequired,
        UnavailableUpdating,
        UnavailableOther,
    };
    Code code = Code::UnavailableOther;
    std::string detail;

    bool IsAvailable() const { return code == Code::Available; }
    // "UnavailableMissing", followed by " (detail)" when there is one.
    std::string Name() const;
    static const char* CodeName(Code code);
};

// The SDK's app handle, once its dependencies are known to be there.
class AppHandle {
public:
    virtual ~AppHandle() = default;
    virtual std::string Name() const = 0;
};

// The app SDK: an asynchronous check (and fix, where the SDK can) of what it needs to run, and its
// default app. The continuation runs on a worker thread of the SDK, never on the caller's: it may
// only store its result somewhere thread-safe. The SDK joins its worker when it is destroyed.
class AppSdk {
public:
    using Continuation = std::function<void(const DependencyStatus&)>;

    virtual ~AppSdk() = default;
    virtual void CheckAndFixDependencies(Continuation then) = 0;
    // The default app; null before a passed check.
    virtual std::shared_ptr<AppHandle> DefaultApp() = 0;
};

}  // namespace platform
