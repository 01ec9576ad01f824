#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace game {

// A handler of the ledger's change event: the id that changed and whether the change succeeded.
using PurchaseComplete = std::function<void(const std::string& id, bool success)>;

// Any number of PurchaseComplete handlers. Add returns a token for Remove, so a component can
// unsubscribe when it goes away. A handler may add or remove handlers (itself included) while the
// event is raised: one removed during a raise is not called afterwards, one added is called from
// the next raise on.
class PurchaseCompleteEvent {
public:
    using Subscription = uint64_t;

    Subscription Add(PurchaseComplete handler);
    void Remove(Subscription subscription);
    void Raise(const std::string& id, bool success) const;
    int HandlerCount() const { return static_cast<int>(handlers_.size()); }
    // Drops every handler; tokens handed out stay unused.
    void Clear() { handlers_.clear(); }

private:
    bool Has(Subscription subscription) const;

    std::vector<std::pair<Subscription, PurchaseComplete>> handlers_;
    Subscription lastId_ = 0;
};

// The coin ledger. The stored settings are its only truth, so reading needs no instance.
class StoreManager final : public platform::Component {
public:
    // The stored-settings key of the coin balance.
    static constexpr const char* DEFAULT_VIRTUAL_CURENCY = "VIRTUAL_CURRENCY";

    // Raised at the end of every change the ledger makes.
    static inline PurchaseCompleteEvent OnPurchaseComplete;

    // The stored int under `id`; 0 when it is missing or no settings are open.
    static int GetBalance(const std::string& id);
    // Adds `amount` to the stored int under `id` (coins, or 1 to grant an item), then raises
    // OnPurchaseComplete(id, true).
    static void GiveProduct(const std::string& id, int amount);
};

}  // namespace game
