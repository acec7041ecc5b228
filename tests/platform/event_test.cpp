/*
 * Checks the order in which an event calls its handlers, what happens when a handler changes the
 * subscriptions during a raise, and how the two ways of raising treat a handler that throws.
 */
#include "platform/event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(Event, HandlersRunInSubscriptionOrderAndChangesDuringARaiseWaitForTheNext) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    auto first = event.subscribe([&](int v) { calls.push_back("first " + std::to_string(v)); });
    // This handler also runs in the second raise and subscribes another "late" handler. That one
    // has to wait for a third raise, so "late 2" appears only once.
    event.subscribe([&](int v) {
        calls.push_back("second " + std::to_string(v));
        event.unsubscribe(first);
        event.subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    event.raise(1);
    event.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "second 2", "late 2"}));
    event.clear();
    event.raise(3);
    EXPECT_EQ(calls.size(), 4u) << "no handler is left after clear";
}

TEST(Event, RaiseCatchingReportsAThrowAndGoesOn) {
    engine::Event<> event;
    std::vector<std::string> calls;
    event.subscribe([] { throw std::runtime_error("first failed"); });
    // An int carries no message, so the report falls back to a fixed text.
    event.subscribe([] { throw 7; });
    event.subscribe([&] { calls.push_back("third"); });
    event.raiseCatching([&](const char* what) { calls.push_back(what); });
    EXPECT_EQ(calls, (std::vector<std::string>{"first failed", "an unknown exception", "third"}));
    EXPECT_THROW(event.raise(), std::runtime_error) << "plain raise lets the caller see it";
}

}  // namespace
