/*
 * Checks which of two notifications a list sends for each kind of change. Operations on the list
 * as a whole send "updated" with no details, while a write through the indexer sends "changed"
 * with the index; no operation tested here sends both. Calls with an index out of range send
 * neither and leave a log line instead. The tests subscribe counters, act on the list, then
 * compare its contents and the counts.
 */
#include "toolkit/ObservedList.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/Log.h"

using game::ObservedList;

namespace {

// What a watched list has sent: how often "updated" came, and the index from each "changed" in
// order of arrival.
struct Counts {
    int updated = 0;
    std::vector<int> changed;
};

// The handlers hold a reference to counts, so it must still exist whenever the list is changed
// later.
void Watch(ObservedList<int>& list, Counts& counts) {
    list.SubscribeUpdated([&counts] { ++counts.updated; });
    list.SubscribeChanged([&counts](int index) { counts.changed.push_back(index); });
}

TEST(ObservedListTest, EveryListOperationFiresUpdatedOnceEvenWhenNothingChanged) {
    struct Case {
        const char* what;
        std::function<void(ObservedList<int>&)> op;
        std::vector<int> after;
    };
    const std::vector<int> ten = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    const std::vector<Case> cases = {
        {"Add", [](auto& l) { l.Add(4); }, {1, 2, 3, 4}},
        {"Remove present", [](auto& l) { l.Remove(2); }, {1, 3}},
        {"Remove absent", [](auto& l) { l.Remove(9); }, {1, 2, 3}},
        {"AddRange of ten", [&](auto& l) { l.AddRange(ten); },
         {1, 2, 3, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {"RemoveRange", [](auto& l) { l.RemoveRange(1, 2); }, {1}},
        {"Clear", [](auto& l) { l.Clear(); }, {}},
        {"Insert", [](auto& l) { l.Insert(1, 7); }, {1, 7, 2, 3}},
        {"Insert at the end", [](auto& l) { l.Insert(3, 7); }, {1, 2, 3, 7}},
        {"InsertRange", [](auto& l) { l.InsertRange(0, std::vector<int>{8, 9}); }, {8, 9, 1, 2, 3}},
        {"RemoveAll matching", [](auto& l) { EXPECT_EQ(l.RemoveAll([](int v) { return v != 2; }), 2); }, {2}},
        {"RemoveAll matching nothing", [](auto& l) { EXPECT_EQ(l.RemoveAll([](int v) { return v > 5; }), 0); },
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new {1, 2, 3} with new counters, so an expected count of 1
        // belongs to that one operation.
        ObservedList<int> list{1, 2, 3};
        Counts counts;
        Watch(list, counts);
        c.op(list);
        EXPECT_EQ(list.Items(), c.after);
        EXPECT_EQ(counts.updated, 1);
        EXPECT_TRUE(counts.changed.empty());
    }

    ObservedList<int> empty;
    Counts counts;
    Watch(empty, counts);
    empty.Clear();
    EXPECT_EQ(counts.updated, 1);
}

TEST(ObservedListTest, WritingThroughTheIndexerFiresOnlyChanged) {
    ObservedList<int> list{1, 2, 3};
    Counts counts;
    Watch(list, counts);
    // The indexer has to tell a write from a read: this assignment reports index 2, while the
    // plain read of list[0] below reports nothing.
    list[2] = 30;
    EXPECT_EQ(list.Items(), (std::vector<int>{1, 2, 30}));
    EXPECT_EQ(counts.changed, std::vector<int>{2});
    EXPECT_EQ(counts.updated, 0);

    // Reads, sorting and reversing are quiet.
    const int read = list[0];
    EXPECT_EQ(read, 1);
    EXPECT_EQ(std::as_const(list)[2], 30);
    list.Reverse();
    list.Sort();
    list.Sort([](int a, int b) { return a > b; });
    // The descending sort comes last and decides the order: {1, 2, 30} ends as {30, 2, 1}.
    EXPECT_EQ(list.Items(), (std::vector<int>{30, 2, 1}));
    EXPECT_EQ(counts.changed, std::vector<int>{2});
    EXPECT_EQ(counts.updated, 0);
}

TEST(ObservedListTest, SubscribersComeAndGo) {
    ObservedList<std::string> list;
    std::vector<std::string> heard;
    const auto a = list.SubscribeUpdated([&] { heard.push_back("a"); });
    list.SubscribeUpdated([&] { heard.push_back("b"); });
    const auto c = list.SubscribeChanged([&](int i) { heard.push_back("c" + std::to_string(i)); });
    list.Add("x");
    list.UnsubscribeUpdated(a);
    list.Add("y");
    list[1] = "z";
    list.UnsubscribeChanged(c);
    list[0] = "w";
    // Adding "x" reaches a and b, adding "y" only b, and writing index 1 gives "c1". The write to
    // index 0 comes after c has left and is heard by nobody.
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "b", "c1"}));

    // A handler may unsubscribe itself while it is being called.
    ObservedList<int> once;
    int calls = 0;
    // Declared before subscribing because the handler captures it by reference; it gets its real
    // value when SubscribeUpdated returns, before the first Add can call the handler.
    ObservedList<int>::Subscription self = 0;
    self = once.SubscribeUpdated([&] {
        ++calls;
        once.UnsubscribeUpdated(self);
    });
    once.Add(1);
    once.Add(2);
    EXPECT_EQ(calls, 1);
}

TEST(ObservedListTest, IndexesOutsideTheListAreLoggedAndChangeNothing) {
    platform::LogCapture log;
    ObservedList<int> list{1, 2};
    Counts counts;
    Watch(list, counts);
    list[2] = 5;
    list[-1] = 5;
    // Index 2 would still be valid here, as inserting at the end is allowed; 3 is the first one
    // outside.
    list.Insert(3, 5);
    list.InsertRange(-1, std::vector<int>{5});
    // Starts inside the list, but two items from index 1 would reach index 2. The range is refused
    // whole, not cut short.
    list.RemoveRange(1, 2);
    list.RemoveRange(-1, 1);
    EXPECT_EQ(list.Get(7), 0);
    EXPECT_EQ(list.Items(), (std::vector<int>{1, 2}));
    EXPECT_EQ(counts.updated, 0);
    EXPECT_TRUE(counts.changed.empty());
    // One line for each of the seven calls above, including the Get, which falls back to 0.
    EXPECT_EQ(log.Entries().size(), 7u);
    EXPECT_TRUE(log.Contains("ObservedList: write at index 2 is outside the list of 2; nothing done"));
    EXPECT_TRUE(log.Contains("ObservedList: RemoveRange(1, 2) is outside the list of 2; nothing done"));
}

}  // namespace
