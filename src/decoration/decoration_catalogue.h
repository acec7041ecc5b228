#pragma once
// The glass and sticker catalogue, read once at start from assets/decoration.json: the glasses
// (number, pictures, price category, start lock state), the stickers (number, pictures, price
// category, start lock state, whether the panel shows them), the lock key prefix of each kind, and
// per drink index the numbers of the glasses offered with it. A drink is one line of data; a drink
// without a line gets the default list. Bad entries are logged and skipped.

#include <string>
#include <string_view>
#include <vector>

#include "decoration/glass_records.h"

namespace brimmora {

class Fruits;

struct DecorationCatalogue {
    std::vector<Glasses> glasses;
    // Every sticker record without its template (stickerTemplatePath names it).
    std::vector<Stickers> stickers;
    // Per drink index.
    std::vector<numericListFromGlass> drinkGlasses;
    numericListFromGlass defaultGlasses;
};

// The pictures of the catalogue's sprites, with their sizes in UI pixels.
inline constexpr float kGlassPictureWidth = 1080, kGlassPictureHeight = 1920;
inline constexpr float kGlassIconWidth = 160, kGlassIconHeight = 200;
inline constexpr float kStickerPictureSize = 200;

DecorationCatalogue parseDecorationCatalogue(std::string_view json);
// Reads and parses the asset decoration.json; a missing one gives an empty catalogue (logged).
DecorationCatalogue loadDecorationCatalogue();
// The catalogue of this build, read on first use.
const DecorationCatalogue& decorationCatalogue();

// The template a sticker places: "Prefabs/Stickers/" and its name.
std::string stickerTemplatePath(const Stickers& sticker);

// Fills the catalogue component's glass and sticker lists, the glass numbers of every drink
// (drinkCount at least), the glass icons by number and the glass entry template, resolving the
// sticker templates and "Prefabs/Glasses/GlassEntry" in the world.
void fillDecoration(Fruits& fruits, const DecorationCatalogue& catalogue, std::size_t drinkCount);

}  // namespace brimmora
