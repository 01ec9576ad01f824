#include "shop/StoreManager.h"

#include "platform/log/Log.h"
#include "platform/storage/Settings.h"

namespace game {

int StoreManager::GetBalance(const std::string& id) {
    const platform::Settings* settings = platform::Settings::Current();
    if (settings == nullptr) {
        platform::Log::Line("StoreManager: no stored settings are open; the balance of \"" + id + "\" reads 0");
        return 0;
    }
    return settings->GetInt(id);
}

}  // namespace game
