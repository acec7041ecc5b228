/*
 * Turns a platform report into engine work in a fixed order: log the event, update the away flag,
 * save and silence or resume sound, then tell the listeners.
 */
#include "platform/lifecycle.h"

#include <string>

#include "platform/audio/audio_system.h"
#include "platform/guarded.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/world.h"

namespace engine {

std::string_view lifecycleEventName(LifecycleEvent event) {
    switch (event) {
        case LifecycleEvent::Paused:
            return "paused";
        case LifecycleEvent::Resumed:
            return "resumed";
        case LifecycleEvent::Background:
            return "background";
        case LifecycleEvent::LowMemory:
            return "low memory";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "unknown";
}

Lifecycle& Lifecycle::of(World& world) {
    return world.service<Lifecycle>();
}

void Lifecycle::notify(World& world, LifecycleEvent event) {
    Log::info("lifecycle: " + std::string(lifecycleEventName(event)));
    switch (event) {
        case LifecycleEvent::Paused:
        case LifecycleEvent::Background:
            // Paused followed by Background runs this twice; the second save writes nothing unless
            // changes still wait. The flag is set before the listeners run, so away() already
            // gives them the new state.
            away_ = true;
            // A phone may end an app in the background without a word: what it changed is on
            // disk first.
            world.store().save();
            world.service<AudioSystem>().suspend();
            break;
        case LifecycleEvent::Resumed:
            away_ = false;
            world.service<AudioSystem>().resume();
            break;
        case LifecycleEvent::LowMemory:
            break;
    }
    // Iterates over a copy, since a listener that calls listen() could reallocate listeners_
    // mid-loop; one added this way first hears the next event.
    for (const auto& listener : std::vector(listeners_))
        runGuarded(
            [&] { listener(event); },
            [](const char* what) { Log::error(std::string("lifecycle listener: ") + what); });
}

void Lifecycle::listen(std::function<void(LifecycleEvent)> listener) {
    listeners_.push_back(std::move(listener));
}

}  // namespace engine
