#pragma once
// The catalogue of the game scene's panels: per drink how it is unlocked (which picks the
// ingredients offered), the ingredient button templates, the top-row items, the slice template
// of the blender, and the glass and sticker lists. One catalogue serves the whole run: the first
// one created survives scene loads and a later one destroys its own scene object.

#include <vector>

#include "catalogue/glass_records.h"
#include "coins/global_stats.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render/sprite.h"

namespace engine {
class Template;
}

namespace brimmora {

// What the catalogue knows of one drink.
struct FruitType {
    coctailType thisTypeToStickers = coctailType::free;
};

class Fruits : public engine::Component {
  public:
    // The catalogue of the run; none before the first one is created.
    static engine::Handle<Fruits> Instance;

    // Indexed by the drink index (Game::itemIndex).
    std::vector<FruitType> This_List;
    // The slice a blended thing becomes.
    const engine::Template* fruitDestroyer = nullptr;
    // Ingredient button templates for the panel's lower rows; entries may be empty (nullptr).
    std::vector<const engine::Template*> FruitsList;
    // The top-row items (fruit and straws); one of them is named "fruit3".
    std::vector<const engine::Template*> UpFruitAndToople;
    // Per drink index, the numbers of the glasses offered with it.
    std::vector<numericListFromGlass> gl_numeric;
    // Glass icons.
    std::vector<engine::Sprite> gl_ico;
    // Kept with the catalogue; the game does not read it.
    std::vector<engine::Sprite> gl_sp;
    // The glass button.
    const engine::Template* TemplateGlasses = nullptr;
    std::vector<Glasses> glassesList;
    std::vector<Stickers> stickersList;

    // The key of the one glass that every new catalogue unlocks again once its key exists.
    static constexpr const char* kReunlockedGlassKey = "glass_4_itsglassCall";

  protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace brimmora
