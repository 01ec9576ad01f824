/*
 * Wraps a vector and calls subscribed handlers after it has been altered, on the caller's own
 * stack, so they already see the new contents. The non-const indexer yields a small proxy that
 * sends assignments to Set and reads to Get, which is how a replacement is told apart from a read.
 * Set reports through Changed, while operations that add or remove elements report through
 * Updated. Both kinds of subscription draw their ids from one counter.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace game {

// An ordered list that announces its changes: Changed(index) after an element is replaced through
// the indexer, Updated() after any other change made through the operations below (even one that
// changed nothing). Sorting, reversing and the read-only operations announce nothing.
// Out-of-range indexes are logged and leave the list, and the subscribers, untouched.
template <class T>
class ObservedList {
public:
    using Subscription = uint64_t;

    // Writing through it fires Changed(index); reading fires nothing.
    class Element {
    public:
        Element& operator=(const T& value) {
            list_.Set(index_, value);
            return *this;
        }
        operator const T&() const { return list_.Get(index_); }

    private:
        friend class ObservedList;
        // The proxy refers to the list rather than copying it, so it must not outlive the list.
        Element(ObservedList& list, int index) : list_(list), index_(index) {}
        ObservedList& list_;
        int index_;
    };

    ObservedList() = default;
    ObservedList(std::initializer_list<T> items) : items_(items) {}

    Subscription SubscribeChanged(std::function<void(int)> handler) { return Subscribe(changed_, std::move(handler)); }
    void UnsubscribeChanged(Subscription id) { Unsubscribe(changed_, id); }
    Subscription SubscribeUpdated(std::function<void()> handler) { return Subscribe(updated_, std::move(handler)); }
    void UnsubscribeUpdated(Subscription id) { Unsubscribe(updated_, id); }

    // No range check happens here; Get or Set checks the index when the proxy is used.
    Element operator[](int index) { return Element(*this, index); }
    const T& operator[](int index) const { return Get(index); }
    // The result refers into items_ or to outOfRange_, so don't hold it across a change to the
    // list.
    const T& Get(int index) const {
        if (!InRange(index, "read")) return outOfRange_;
        return items_[static_cast<size_t>(index)];
    }
    void Set(int index, const T& value) {
        if (!InRange(index, "write")) return;
        // The old value is not compared, so writing an equal value is announced too.
        items_[static_cast<size_t>(index)] = value;
        Changed(index);
    }

    void Add(const T& item) {
        items_.push_back(item);
        Updated();
    }
    void Remove(const T& item) {
        // Only the first equal element goes: removing 1 from {1, 2, 1} leaves {2, 1}.
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it != items_.end()) items_.erase(it);
        Updated();
    }
    template <class Range>
    void AddRange(const Range& collection) {
        // The collection must not be this list itself, because vector insertion forbids iterators
        // into its own elements.
        items_.insert(items_.end(), std::begin(collection), std::end(collection));
        Updated();
    }
    void RemoveRange(int index, int count) {
        // Subtracting count avoids the overflow that index + count could cause. With five
        // elements, (3, 2) passes as 3 > 3 is false, while (3, 3) fails as 3 > 2.
        if (index < 0 || count < 0 || index > Count() - count) {
            LogBad("RemoveRange(" + std::to_string(index) + ", " + std::to_string(count) + ")");
            return;
        }
        items_.erase(items_.begin() + index, items_.begin() + index + count);
        Updated();
    }
    void Clear() {
        items_.clear();
        Updated();
    }
    void Insert(int index, const T& item) {
        // An index equal to Count() is allowed and appends, unlike in InRange.
        if (index < 0 || index > Count()) {
            LogBad("Insert at " + std::to_string(index));
            return;
        }
        items_.insert(items_.begin() + index, item);
        Updated();
    }
    template <class Range>
    void InsertRange(int index, const Range& collection) {
        if (index < 0 || index > Count()) {
            LogBad("InsertRange at " + std::to_string(index));
            return;
        }
        items_.insert(items_.begin() + index, std::begin(collection), std::end(collection));
        Updated();
    }
    // Returns how many were removed.
    int RemoveAll(const std::function<bool(const T&)>& match) {
        const size_t before = items_.size();
        // An empty match removes nothing; calling it would throw std::bad_function_call. Kept
        // elements stay in order.
        if (match) items_.erase(std::remove_if(items_.begin(), items_.end(), match), items_.end());
        Updated();
        return static_cast<int>(before - items_.size());
    }

    // Quiet operations.
    int Count() const { return static_cast<int>(items_.size()); }
    bool Contains(const T& item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
    int IndexOf(const T& item) const {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    }
    // Equal elements may change their relative order.
    void Sort() { std::sort(items_.begin(), items_.end()); }
    template <class Less>
    void Sort(Less less) {
        // The comparison must be strict, like < and not <=, or the behaviour of std::sort is
        // undefined.
        std::sort(items_.begin(), items_.end(), less);
    }
    void Reverse() { std::reverse(items_.begin(), items_.end()); }
    // Access is read-only, so elements cannot be replaced this way without an announcement.
    const std::vector<T>& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    template <class F>
    struct Handlers {
        std::vector<std::pair<Subscription, F>> entries;
    };

    template <class F>
    Subscription Subscribe(Handlers<F>& handlers, F handler) {
        // Ids start at 1. An empty handler still uses one up but is not stored, so unsubscribing
        // that id later does nothing.
        const Subscription id = ++lastId_;
        if (handler) handlers.entries.emplace_back(id, std::move(handler));
        return id;
    }
    template <class F>
    static void Unsubscribe(Handlers<F>& handlers, Subscription id) {
        std::erase_if(handlers.entries, [id](const auto& e) { return e.first == id; });
    }

    // A snapshot, so a handler may subscribe or unsubscribe while being called.
    void Changed(int index) {
        // A handler unsubscribed during this round is still called in it, and one added now waits
        // for the next change.
        const auto snapshot = changed_.entries;
        for (const auto& e : snapshot) e.second(index);
    }
    void Updated() {
        // A handler that changes the list starts a nested round, which finishes before the
        // remaining handlers here are called.
        const auto snapshot = updated_.entries;
        for (const auto& e : snapshot) e.second();
    }

    bool InRange(int index, const char* what) const {
        if (index >= 0 && index < Count()) return true;
        LogBad(std::string(what) + " at index " + std::to_string(index));
        return false;
    }
    void LogBad(const std::string& what) const {
        platform::Log::Line("ObservedList: " + what + " is outside the list of " + std::to_string(Count()) +
                            "; nothing done");
    }

    std::vector<T> items_;
    // Copying the list copies its handlers along with the items.
    Handlers<std::function<void(int)>> changed_;
    Handlers<std::function<void()>> updated_;
    Subscription lastId_ = 0;
    // This member requires T to be default-constructible.
    T outOfRange_{};  // what a read outside the list gives
};

}  // namespace game
