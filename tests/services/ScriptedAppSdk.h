#pragma once

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/services/AppSdk.h"

namespace testsupport {

// The app SDK as a test scripts it: checks wait until the test answers them, each answer on a
// worker thread of the double's own (joined before Answer returns), as the real SDK does.
class ScriptedAppSdk final : public platform::AppSdk {
public:
    class App final : public platform::AppHandle {
    public:
        std::string Name() const override { return "scripted"; }
    };

    void CheckAndFixDependencies(Continuation then) override { pending_.push_back(std::move(then)); }
    std::shared_ptr<platform::AppHandle> DefaultApp() override { return app_; }

    int Pending() const { return static_cast<int>(pending_.size()); }

    // Answers every waiting check with `status`, on a worker thread.
    void Answer(const platform::DependencyStatus& status) {
        if (status.IsAvailable() && !app_) app_ = std::make_shared<App>();
        std::vector<Continuation> waiting;
        waiting.swap(pending_);
        std::thread worker([&waiting, status] {
            for (auto& then : waiting) then(status);
        });
        worker.join();
    }

private:
    std::vector<Continuation> pending_;
    std::shared_ptr<platform::AppHandle> app_;
};

}  // namespace testsupport
