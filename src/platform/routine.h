#pragma once
// Timed sequences: C++20 coroutines owned by a component and resumed by the engine once a frame,
// after the frame ticks. Inside one:
//   co_await nextFrame();          // resume on the next frame
//   co_await waitSeconds(0.3);     // resume on the first frame at least 0.3 s of game time later
//   co_await waitUntil([&] { return ready; });
//   co_await otherRoutine();       // run a nested sequence to its end
// Game time stops with a time scale of 0, and so do the second waits.

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "platform/coroutine.h"

namespace engine {

using RoutineId = std::uint64_t;

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait { None, Frame, Seconds, Until, Nested };

    struct promise_type {
        Wait wait = Wait::None;
        std::uint64_t frame = 0;  // the frame in which it suspended
        double resumeAt = 0;      // game time, for Wait::Seconds
        std::function<bool()> until;
        Handle nested;  // the sequence awaited, for Wait::Nested (owned by the awaiter)
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Resumes the sequence (or the innermost nested one) if what it waits for has come.
    // Returns true once the whole sequence has ended. Rethrows what the sequence threw.
    bool step(std::uint64_t frame, double gameTime);

    // Awaiting a routine runs it as a nested sequence.
    bool await_ready() const noexcept { return done(); }
    bool await_suspend(std::coroutine_handle<promise_type> outer) noexcept;
    void await_resume() const noexcept {}

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The current frame and game time, read by the wait awaitables when a sequence suspends.
struct RoutineClock {
    static std::uint64_t frame();
    static double gameTime();
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Frame;
        h.promise().frame = RoutineClock::frame();
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Seconds;
        h.promise().frame = RoutineClock::frame();
        h.promise().resumeAt = RoutineClock::gameTime() + seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = Routine::Wait::Until;
        h.promise().frame = RoutineClock::frame();
        h.promise().until = std::move(condition);
    }
    void await_resume() const noexcept {}
};

inline NextFrame nextFrame() {
    return {};
}
inline WaitSeconds waitSeconds(double seconds) {
    return {seconds};
}
inline WaitUntil waitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}

}  // namespace engine
