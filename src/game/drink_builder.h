#pragma once
// Builds a drink template's root from its catalogue recipe: the Drink with its sounds and built-in
// things, the liquid body, the vessel's walls, the waterline, the drink camera, the corner markers
// and the spawn-border markers.

#include <string>
#include <vector>

#include "game/drink_catalogue.h"
#include "platform/audio/audio_clip.h"
#include "platform/math.h"

namespace engine {
class SceneObject;
}

namespace brimmora {

struct DrinkSounds {
    engine::AudioClip in, out, bubbles, shake, things;
};

// What an empty glass shows: the drink camera's clear colour.
inline constexpr engine::Color kEmptyGlassColor{0.93f, 0.95f, 0.97f, 1};

// Sorting order of the liquid body: above the background, below the floating things.
inline constexpr int kLiquidSortingOrder = 2;

// `builtInPaths` are the template paths of the recipe's built-in things, in recipe order.
void buildDrink(engine::SceneObject& root, const DrinkRecipe& recipe, const DrinkSounds& sounds,
                const std::vector<std::string>& builtInPaths);

}  // namespace brimmora
