/*
 * Decides, once per call, whether a suspended coroutine may continue, and resumes it if so. An
 * await stores its condition in the promise, and step tests it against the frame and game time
 * passed in. Nested sequences are stepped through their awaiter, so only the outermost needs
 * driving.
 */
#include "platform/routine.h"

#include <utility>

#include "platform/world.h"

namespace engine {

bool Routine::await_suspend(std::coroutine_handle<promise_type> outer) noexcept {
    // A nested sequence starts at once, as a sequence started by a component does; one that ends
    // without waiting lets the outer one go straight on.
    handle_.resume();
    // A nested sequence that threw at once still suspends the outer one; the next step finds the
    // stored error and rethrows it to its caller.
    if (handle_.done() && !handle_.promise().error) return false;
    outer.promise().wait = Wait::Nested;
    outer.promise().nested = handle_;
    return true;
}

bool Routine::step(std::uint64_t frame, double gameTime) {
    if (done()) return true;
    auto& p = handle_.promise();
    bool ready = false;
    switch (p.wait) {
        case Wait::None:
            ready = true;
            break;
        case Wait::Frame:
            // Strictly later: a sequence that suspends in frame 10 stays put if stepped again in
            // frame 10. Even a wait of 0 seconds thus costs a frame.
            ready = frame > p.frame;
            break;
        case Wait::Seconds:
            ready = frame > p.frame && gameTime >= p.resumeAt;
            break;
        case Wait::Until:
            ready = frame > p.frame && p.until();
            break;
        case Wait::Nested: {
            Routine nested(p.nested);  // borrow: hand the handle back before returning
            bool nestedDone = false;
            try {
                nestedDone = nested.step(frame, gameTime);
            } catch (...) {
                nested.handle_ = {};
                throw;
            }
            nested.handle_ = {};
            ready = nestedDone;
            break;
        }
    }
    if (!ready) return false;
    if (p.wait == Wait::Nested && p.nested.promise().error) {
        auto error = p.nested.promise().error;
        p.nested.promise().error = nullptr;
        std::rethrow_exception(error);
    }
    // Cleared before resuming, because the coroutine may write its next wait into these same
    // fields before resume returns.
    p.wait = Wait::None;
    p.until = nullptr;
    handle_.resume();
    if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
    return handle_.done();
}

std::uint64_t RoutineClock::frame() {
    World* w = World::currentOrNull();
    return w ? w->clock().frameCount() : 0;
}

double RoutineClock::gameTime() {
    World* w = World::currentOrNull();
    return w ? w->clock().time() : 0;
}

}  // namespace engine
