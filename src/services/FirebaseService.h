#pragma once

#include <memory>
#include <mutex>

#include "platform/scene/Component.h"

namespace platform {
class AppHandle;
}

namespace game {

// Checks at start that the app SDK can run. The SDK answers on a worker thread of its own; the
// answer only stores the default app (a passed check) or writes the error line. The answer lands in
// a cell the component shares with it, so a component removed before the answer is never touched.
class FirebaseService final : public platform::Component {
public:
    static constexpr const char* DEPENDENCY_ERROR = "Could not resolve all Firebase dependencies: ";

    void OnStart() override;

    // The SDK's default app once the check has passed; empty before and after a failed check.
    std::shared_ptr<platform::AppHandle> App() const;

private:
    struct Answer {
        mutable std::mutex mutex;
        std::shared_ptr<platform::AppHandle> app;
    };
    std::shared_ptr<Answer> answer_ = std::make_shared<Answer>();
};

}  // namespace game
