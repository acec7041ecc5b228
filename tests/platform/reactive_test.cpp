/*
 * Checks how observers of a published value are called: at once on subscribing, again on later
 * values, and no more once their subscription is released. The tests record calls in order and
 * compare the whole list, so a missing, extra or reordered call fails. The Subscription returned
 * by subscribe keeps the observer attached, so each test holds it in a variable for as long as
 * calls are wanted.
 */
#include "platform/reactive/reactive.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

TEST(Reactive, ObserversGetTheCurrentValueAtOnceAndEveryLaterOne) {
    // A subject publishes every value given; a value only the ones that differ.
    Subject<int> subject{1};
    ReactiveValue<int> value{1};
    std::vector<int> fromSubject, fromValue;
    Subscription a = subject.subscribe([&](int v) { fromSubject.push_back(v); });
    Subscription b = value.subscribe([&](int v) { fromValue.push_back(v); });
    // The first 1 equals the starting value and the second 2 repeats the one before. The subject
    // passes both on, the value neither, hence five calls against three.
    for (int v : {1, 2, 2, 3}) {
        subject.onNext(v);
        value.setValue(v);
    }
    EXPECT_EQ(fromSubject, (std::vector<int>{1, 1, 2, 2, 3}));
    EXPECT_EQ(fromValue, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(subject.value(), 3);
    EXPECT_EQ(value.value(), 3);
}

TEST(Reactive, ReleasedObserversAreNeverCalledAgainEvenDuringAPublish) {
    Subject<bool> s{false};
    std::vector<std::string> calls;
    Subscription first, second, third;
    first = s.subscribe([&](bool v) {
        calls.push_back(std::string("first ") + (v ? "1" : "0"));
        // The first observer runs before the second, so the release takes effect within the same
        // publish and the second must already be skipped.
        if (v) second.release();  // released while the value publishes
    });
    second =
        s.subscribe([&](bool v) { calls.push_back(std::string("second ") + (v ? "1" : "0")); });
    {
        Subscription scoped = s.subscribe([&](bool) { calls.push_back("scoped"); });
    }  // released by going out of scope
    third = s.subscribe([&](bool v) { calls.push_back(std::string("third ") + (v ? "1" : "0")); });
    // Drops the calls made on subscribing, leaving only those from the two publishes.
    calls.clear();
    s.onNext(true);
    s.onNext(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1", "first 1", "third 1"}));
    EXPECT_FALSE(second.active());
    EXPECT_EQ(s.observerCount(), 2u);
}

TEST(Reactive, AValuePublishedFromAnObserverReachesAllAndTheOlderOneStops) {
    Subject<int> s{0};
    std::vector<std::pair<char, int>> calls;
    Subscription a = s.subscribe([&](int v) {
        calls.push_back({'a', v});
        // Publishes from inside a publish. The inner call gives 2 to a and b, and the outer one
        // then stops before it hands b the outdated 1.
        if (v == 1) s.onNext(2);
    });
    Subscription b = s.subscribe([&](int v) { calls.push_back({'b', v}); });
    calls.clear();
    s.onNext(1);
    // b never sees 1 after 2: the newest value is the last each observer gets.
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 1}, {'a', 2}, {'b', 2}}));
}

TEST(Reactive, TakeCurrentAndTakeNext) {
    Subject<bool> permission{false};
    bool current = true;
    // Calls the observer before returning and keeps no subscription, which is why the count is
    // zero right after.
    takeCurrent(permission, [&](bool v) { current = v; });
    EXPECT_FALSE(current);
    EXPECT_EQ(permission.observerCount(), 0u);

    std::vector<bool> next;
    // Detaches itself after one value: true arrives, and the false that follows finds no observer.
    Subscription once = takeNext<bool>(permission, [&](const bool& v) { next.push_back(v); });
    EXPECT_TRUE(next.empty());  // not the current value
    permission.onNext(true);
    permission.onNext(false);
    EXPECT_EQ(next, (std::vector<bool>{true}));  // only the one after the current
    EXPECT_EQ(permission.observerCount(), 0u);

    std::vector<bool> cancelled;
    Subscription dropped =
        takeNext<bool>(permission, [&](const bool& v) { cancelled.push_back(v); });
    dropped.release();
    permission.onNext(true);
    EXPECT_TRUE(cancelled.empty());
}

TEST(Reactive, ASubscriptionOutlivingItsSourceReleasesSafely) {
    Subscription s;
    {
        auto subject = std::make_unique<Subject<int>>(1);
        s = subject->subscribe([](int) {});
        Subscription next = takeNext<int>(*subject, [](const int&) {});
        // Destroys the subject while both subscriptions still exist, so releasing them must not
        // touch it.
        subject.reset();
        next.release();
    }
    // The end of the source does not change active; only the release does.
    EXPECT_TRUE(s.active());
    s.release();
    EXPECT_FALSE(s.active());
}

}  // namespace
