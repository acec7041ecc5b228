// The drink templates "Prefabs/Items/Drink_NN" and their built-in things, from assets/drinks.json.

#include <string>
#include <vector>

#include "app/content/content.h"
#include "game/drink_builder.h"
#include "game/drink_catalogue.h"
#include "game/game.h"
#include "game/thing_builder.h"
#include "names/template_paths.h"
#include "platform/audio/audio_clip.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/world.h"

namespace brimmora::content {
namespace {

struct LoadedDrink {
    DrinkRecipe recipe;
    DrinkSounds sounds;
};

// An empty name gives a null clip without calling the loader, so a drink may lack this sound.
engine::AudioClip optionalClip(const std::string& name) {
    return name.empty() ? nullptr : engine::loadAudioClip(name);
}

struct LoadedCatalogue {
    // Keeps every recipe read, including drinks left out of the list below, so a drink found here
    // may have no template.
    DrinkCatalogue catalogue;
    std::vector<LoadedDrink> drinks;  // those with a playable pouring sound
};

// The catalogue and its clips, read once per run.
const LoadedCatalogue& loadedCatalogue() {
    // Built on the first call and kept until the program ends, so references handed out by
    // drinkCatalogue() stay valid.
    static const LoadedCatalogue loaded = [] {
        LoadedCatalogue out{loadDrinkCatalogue(), {}};
        for (const DrinkRecipe& r : out.catalogue.drinks) {
            DrinkSounds s{engine::loadAudioClip(r.pourSound), engine::loadAudioClip(r.outflowSound),
                          optionalClip(r.bubblesSound), optionalClip(r.shakeSound),
                          optionalClip(r.thingsSound)};
            // Only the pouring sound is required: a null or zero-length clip drops the drink from
            // the playable list, while its recipe stays in the catalogue.
            if (!s.in || s.in->length <= 0) {
                engine::Log::error("Drink catalogue: drink " + std::to_string(r.index) + " (" +
                                   r.name + ") skipped: no pouring sound \"" + r.pourSound + "\"");
                continue;
            }
            out.drinks.push_back({r, std::move(s)});
        }
        return out;
    }();
    return loaded;
}

// Drink 3, entry 0, kind "ice" gives the prefix followed by "3/0_ice"; the entry number keeps two
// things of the same kind in one drink apart.
std::string builtInPath(int drinkIndex, std::size_t entry, const std::string& kind) {
    return templates::kBuiltInThingPrefix + std::to_string(drinkIndex) + "/" +
           std::to_string(entry) + "_" + kind;
}

}  // namespace

const DrinkCatalogue& drinkCatalogue() {
    return loadedCatalogue().catalogue;
}

void registerDrinkTemplates(engine::World& world) {
    const LoadedCatalogue& loaded = loadedCatalogue();
    for (const LoadedDrink& d : loaded.drinks) {
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < d.recipe.builtIn.size(); ++i) {
            const BuiltInThing& b = d.recipe.builtIn[i];
            const ThingKind kind = *loaded.catalogue.thing(b.kind);
            std::string path = builtInPath(d.recipe.index, i, b.kind);
            // Captures copies, because the builder can run after this iteration's locals are gone.
            world.registerTemplate(path, [kind, b](engine::SceneObject& root) {
                root.setLocalPosition({b.position, 0});
                root.setLocalRotation(b.rotation);
                buildFloatingThing(root, kind);
            });
            // Moved only after the registration above has used the path; the list keeps the order
            // of builtIn, so paths[i] belongs to builtIn[i].
            paths.push_back(std::move(path));
        }
        // The drink's template carries its own recipe, clips and paths, and hands buildDrink the
        // paths of the built-in things registered just before.
        world.registerTemplate(
            Game::drinkTemplatePath(d.recipe.index),
            [d, paths](engine::SceneObject& root) { buildDrink(root, d.recipe, d.sounds, paths); });
    }
}

}  // namespace brimmora::content
