#include "services/FirebaseService.h"

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/services/AppSdk.h"

namespace game {

void FirebaseService::OnStart() {
    const std::shared_ptr<platform::AppSdk> sdk = GetEngine().Outside().appSdk;
    if (!sdk) {
        platform::Log::Line("FirebaseService: no app SDK here; the game runs without it");
        return;
    }
    // The SDK calls its own continuation, so it is alive while the continuation runs; holding it
    // here would let the worker drop the last reference and join itself.
    platform::AppSdk* raw = sdk.get();
    sdk->CheckAndFixDependencies([answer = answer_, raw](const platform::DependencyStatus& status) {
        if (status.IsAvailable()) {
            std::shared_ptr<platform::AppHandle> app = raw->DefaultApp();
            std::lock_guard lock(answer->mutex);
            answer->app = std::move(app);
        } else {
            platform::Log::Error(DEPENDENCY_ERROR + status.Name());
        }
    });
}

std::shared_ptr<platform::AppHandle> FirebaseService::App() const {
    std::lock_guard lock(answer_->mutex);
    return answer_->app;
}

}  // namespace game
