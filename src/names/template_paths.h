#pragma once
// The resource paths of the game's object templates: where the content registers each template
// and where the components load it.

namespace brimmora::templates {

// A drink: this prefix and the drink index in at least two digits (Game::drinkTemplatePath).
inline constexpr const char* kDrinkPrefix = "Prefabs/Items/Drink_";
// The drink pictures of the selection screen, every one under this folder; the list order is the
// drink index.
inline constexpr const char* kDrinkPictures = "Prefabs/Items/Min";
// A drink picture: this prefix and the drink index in two digits.
inline constexpr const char* kDrinkPicturePrefix = "Prefabs/Items/Min/Min_";
// A drink's built-in things: this prefix, the drink index, "/" and the thing's number.
inline constexpr const char* kBuiltInThingPrefix = "Prefabs/BuiltIn/Drink_";

// A floating thing of the ingredient panel: this folder and the thing's kind.
inline constexpr const char* kThings = "Prefabs/Things/";
// An ingredient button: this folder, "Ingredient_" and the ingredient's name.
inline constexpr const char* kIngredientButtons = "Prefabs/Ingredients/";
// A top-row item of the ingredient panel: this folder, "Ingredient_" and its name.
inline constexpr const char* kTopRowItems = "Prefabs/Ingredients/Top/";
// The horizontal row that holds ingredient buttons.
inline constexpr const char* kIngredientRow = "Prefabs/Ingredients/Rows/HorizontalRow";
// The slice the blender leaves of a floating thing.
inline constexpr const char* kSlice = "Prefabs/Blender/Slice";

// The glass and sticker panel's cells and rows.
inline constexpr const char* kGlassCell = "Prefabs/Decoration/GlassCell";
inline constexpr const char* kStickerCell = "Prefabs/Decoration/StickerCell";
inline constexpr const char* kStickerRow = "Prefabs/Decoration/StickerRow";
// A glass of the glass list, and the entry that takes the glass away.
inline constexpr const char* kGlassEntry = "Prefabs/Glasses/GlassEntry";
inline constexpr const char* kClearGlass = "Prefabs/Glasses/ClearGlass";
// A sticker a sticker button places: this folder and the sticker's name.
inline constexpr const char* kStickers = "Prefabs/Stickers/";

}  // namespace brimmora::templates
