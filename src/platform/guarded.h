#pragma once
// Running one step of the frame (a handler, a timed sequence, a builder) so that what it throws
// ends that step only, never the frame.

#include <exception>
#include <utility>

namespace engine {

// Runs fn. When it throws, onError gets the exception's message (or "an unknown exception") and
// the throw goes no further. Returns whether fn ran to its end.
template <class Fn, class OnError>
bool runGuarded(Fn&& fn, OnError&& onError) {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const std::exception& e) {
        onError(e.what());
    } catch (...) {
        onError("an unknown exception");
    }
    return false;
}

}  // namespace engine
