#pragma once
// Reactive values: something observed that has a current value.
//   engine::ReactiveValue<bool> front{true};       // a value: publishes when it changes
//   engine::Subject<bool> playing{false};          // a subject: publishes every value given
//   engine::Subscription s = playing.subscribe([](bool on) { ... });  // called at once, then on
//                                                                     // every later value
//   s.release();                                   // or let it go out of scope
//   auto once = engine::takeNext(playing, [](bool on) { ... });       // only the next value
// An observer released while a value is being published is not called afterwards, not even in
// that publish. A value published from inside an observer reaches every observer; the older one
// is not delivered to those still waiting for it. Main thread only.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Keeps an observer attached; releasing it (or destroying it) detaches the observer for good.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> release) : release_(std::move(release)) {}
    Subscription(Subscription&& other) noexcept : release_(std::exchange(other.release_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            release();
            release_ = std::exchange(other.release_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { release(); }

    void release() {
        if (auto r = std::exchange(release_, {})) r();
    }
    bool active() const { return static_cast<bool>(release_); }

  private:
    std::function<void()> release_;
};

// What can be observed: a current value and the values published after it.
template <class T>
class Observable {
  public:
    using Observer = std::function<void(const T&)>;
    virtual ~Observable() = default;
    // Calls the observer with the current value at once, then with every later value.
    virtual Subscription subscribe(Observer observer) = 0;
    virtual const T& value() const = 0;
};

// The shared core of values and subjects: the current value and the attached observers.
template <class T>
class Publisher : public Observable<T> {
  public:
    using typename Observable<T>::Observer;

    explicit Publisher(T initial) : state_(std::make_shared<State>(std::move(initial))) {}
    Publisher(const Publisher&) = delete;
    Publisher& operator=(const Publisher&) = delete;

    const T& value() const override { return state_->value; }

    Subscription subscribe(Observer observer) override {
        auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
        state_->entries.push_back(entry);
        std::weak_ptr<State> weakState = state_;
        std::weak_ptr<Entry> weakEntry = entry;
        Subscription s([weakState, weakEntry] {
            auto e = weakEntry.lock();
            if (!e) return;
            e->alive = false;
            if (auto st = weakState.lock())
                std::erase_if(st->entries, [&](const auto& x) { return x == e; });
        });
        // The current value at once (an observer that throws here is detached again).
        T current = state_->value;
        entry->observer(current);
        return s;
    }

    // How many observers are attached.
    std::size_t observerCount() const { return state_->entries.size(); }

  protected:
    void publish(T v) {
        std::shared_ptr<State> keep = state_;
        keep->value = std::move(v);
        const unsigned generation = ++keep->generation;
        const T sent = keep->value;
        auto snapshot = keep->entries;
        for (auto& entry : snapshot) {
            // A newer value was published from inside an observer: this one is stale.
            if (keep->generation != generation) break;
            if (entry->alive) entry->observer(sent);
        }
    }

  private:
    struct Entry {
        Observer observer;
        bool alive;
    };
    struct State {
        explicit State(T v) : value(std::move(v)) {}
        T value;
        unsigned generation = 0;
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> state_;
};

// A value with observers: setting a different value publishes it, setting the same one does not.
template <class T>
class ReactiveValue : public Publisher<T> {
  public:
    explicit ReactiveValue(T initial = T{}) : Publisher<T>(std::move(initial)) {}
    void setValue(T v) {
        if (v == this->value()) return;
        this->publish(std::move(v));
    }
};

// A subject with a current value: every value given is published, equal or not.
template <class T>
class Subject : public Publisher<T> {
  public:
    explicit Subject(T initial = T{}) : Publisher<T>(std::move(initial)) {}
    void onNext(T v) { this->publish(std::move(v)); }
};

// Takes the current value only: the observer is called once, at once. Nothing stays attached.
template <class T, class Fn>
void takeCurrent(Observable<T>& source, Fn&& observer) {
    T current = source.value();
    observer(current);
}

// Takes the next value only (the one published after the current): the observer is called once,
// later, and then detached. Releasing the result before that cancels it.
template <class T>
Subscription takeNext(Observable<T>& source, std::function<void(const T&)> observer) {
    auto seenCurrent = std::make_shared<bool>(false);
    auto inner = std::make_shared<Subscription>();
    auto fn = std::make_shared<std::function<void(const T&)>>(std::move(observer));
    *inner = source.subscribe([seenCurrent, inner, fn](const T& v) {
        if (!*seenCurrent) {
            *seenCurrent = true;
            return;
        }
        if (!*fn) return;
        auto call = std::exchange(*fn, {});
        // Detach before calling: the observer may publish again.
        inner->release();
        call(v);
    });
    std::weak_ptr<Subscription> weakInner = inner;
    return Subscription([weakInner, fn] {
        *fn = {};
        if (auto s = weakInner.lock()) s->release();
    });
}

}  // namespace engine
