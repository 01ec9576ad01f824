#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

// Any number of handlers of one shop event. Add returns a token for Remove, so a component can
// unsubscribe when it goes away. A handler may add or remove handlers (itself included) while the
// event is raised: one removed during a raise is not called afterwards, one added is called from
// the next raise on.
template <class... Args>
class ShopEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Subscription = uint64_t;

    Subscription Add(Handler handler) {
        const Subscription subscription = ++lastId_;
        if (handler) handlers_.emplace_back(subscription, std::move(handler));
        return subscription;
    }
    void Remove(Subscription subscription) {
        std::erase_if(handlers_, [subscription](const auto& entry) { return entry.first == subscription; });
    }
    void Raise(Args... args) const {
        // A snapshot, so handlers may change the list while it is walked.
        const auto snapshot = handlers_;
        for (const auto& [subscription, handler] : snapshot)
            if (Has(subscription)) handler(args...);
    }
    int HandlerCount() const { return static_cast<int>(handlers_.size()); }
    // Drops every handler; tokens handed out stay unused.
    void Clear() { handlers_.clear(); }

private:
    bool Has(Subscription subscription) const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [subscription](const auto& entry) { return entry.first == subscription; });
    }

    std::vector<std::pair<Subscription, Handler>> handlers_;
    Subscription lastId_ = 0;
};

}  // namespace game
