#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace game {

// The coin ledger. The stored settings are its only truth, so reading needs no instance.
class StoreManager final : public platform::Component {
public:
    // The stored-settings key of the coin balance.
    static constexpr const char* DEFAULT_VIRTUAL_CURENCY = "VIRTUAL_CURRENCY";

    // The stored int under `id`; 0 when it is missing or no settings are open.
    static int GetBalance(const std::string& id);
};

}  // namespace game
