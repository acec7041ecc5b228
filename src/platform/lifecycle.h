#pragma once
// The app's life as the platform tells it: paused and resumed (it stops and starts getting
// frames' attention: a window losing the focus or minimised, a page hidden), going to the
// background (the player left it: anything unsaved may be lost from here on) and low memory.
// The backend reports each change as it learns of it; what follows is the same everywhere: the
// background and a pause flush the store and hold the game's sounds, a resume lets them go on,
// and every listener hears of it.
//   engine::Lifecycle::of(world).notify(engine::LifecycleEvent::Background);

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class World;

enum class LifecycleEvent { Paused, Resumed, Background, LowMemory };

std::string_view lifecycleEventName(LifecycleEvent event);

class Lifecycle {
  public:
    static Lifecycle& of(World& world);

    // The backend's report of a change; acts on it at once (outside the frame too).
    void notify(World& world, LifecycleEvent event);
    // Heard after the engine acted on an event.
    void listen(std::function<void(LifecycleEvent)> listener);
    // Whether the app is away (paused or in the background, not resumed since).
    bool away() const { return away_; }

  private:
    std::vector<std::function<void(LifecycleEvent)>> listeners_;
    bool away_ = false;
};

}  // namespace engine
