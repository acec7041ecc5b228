#pragma once
// The few places where the executable reaches into the game itself: choosing the drink before a
// scene starts, and reading the drink and coins for the replay trace.

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace brimmora::app {

// Sets the drink index the game scene creates; false (logged) when the world has no such drink.
bool selectDrink(engine::World& world, int index);
// Adds "coins", and where they exist "drink" and "things", to a trace record.
void probeGameState(engine::World& world, nlohmann::json& record);

}  // namespace brimmora::app
