#pragma once
// The one place where the command line reaches into the game: choosing the drink before a scene
// starts. (What the trace reads of the game is in app/trace/trace_fields.h.)

namespace engine {
class World;
}

namespace brimmora::app {

// Sets the drink index the game scene creates; false (logged) when the world has no such drink.
bool selectDrink(engine::World& world, int index);

}  // namespace brimmora::app
