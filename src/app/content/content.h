#pragma once
// The game's content: every scene and object template, registered with a world.
// The executable, the tests and the benchmarks all build their worlds from here.

namespace engine {
class World;
}

namespace brimmora::content {

// Registers every scene (the bootstrap first) and every object template.
void registerAll(engine::World& world);

// The pieces, one file each.
void registerBootstrapScene(engine::World& world);  // bootstrap.cpp
void registerStartScene(engine::World& world);      // start_scene.cpp
void registerGameScene(engine::World& world);       // game_scene.cpp
void registerDrinkTemplates(engine::World& world);  // drink_templates.cpp

// The objects every screen carries (sound controller, channel receiver, language manager):
// placed by each scene builder; the first instance of each survives scene loads.
void addServiceObjects(engine::World& world);  // service_objects.cpp

}  // namespace brimmora::content
