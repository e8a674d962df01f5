/*
 * Checks how an event calls its listeners, above all when the list changes during a call.
 * Listeners append to a log or raise a counter, and the tests compare the result after one or more
 * invokes. Removal takes effect at once, while an addition waits for the next invoke.
 */
#include "engine/ui/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

TEST(Event, ListenersRunInOrderAndCanBeRemoved) {
    Event<int> e;
    std::vector<std::pair<char, int>> log;
    int a = e.AddListener([&](int v) { log.emplace_back('a', v); });
    e.AddListener([&](int v) { log.emplace_back('b', v); });
    e.Invoke(1);
    EXPECT_TRUE(e.RemoveListener(a));
    EXPECT_FALSE(e.RemoveListener(a));
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 1}, {'b', 2}}));
    e.RemoveAllListeners();
    EXPECT_FALSE(e.hasListeners());
    e.Invoke(3);
    EXPECT_EQ(log.size(), 3u);
}

TEST(Event, AListenerMayRemoveItselfAndOthersWhileRunning) {
    Event<> e;
    std::vector<std::string> log;
    // Captured by reference, since the ids are known only after AddListener has returned.
    int self = 0, later = 0;
    // The capture is used after the removal: the function object must still be alive then.
    std::string name = "self";
    self = e.AddListener([&, name] {
        e.RemoveListener(self);
        e.RemoveListener(later);
        log.push_back(name);
    });
    later = e.AddListener([&] { log.push_back("later"); });
    e.AddListener([&] { log.push_back("last"); });
    e.Invoke();
    e.Invoke();
    // The first invoke logs self and last, because later is removed before its turn; the second
    // logs only last.
    EXPECT_EQ(log, (std::vector<std::string>{"self", "last", "last"}));
    EXPECT_EQ(e.listenerCount(), 1);
}

TEST(Event, ListenersAddedWhileRunningStartWithTheNextInvoke) {
    Event<> e;
    int added = 0, calls = 0;
    e.AddListener([&] {
        ++calls;
        // The guard keeps the second invoke from adding a third listener.
        if (calls == 1) e.AddListener([&] { ++added; });
    });
    e.Invoke();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(e.listenerCount(), 2);
    e.Invoke();
    EXPECT_EQ(added, 1);
}

TEST(Event, RemoveAllFromInsideStopsTheRest) {
    Event<> e;
    int calls = 0;
    e.AddListener([&] {
        ++calls;
        e.RemoveAllListeners();
    });
    e.AddListener([&] { ++calls; });
    e.Invoke();
    // The second listener must not run, even in the invoke that was already under way.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.listenerCount(), 0);
}

}  // namespace
