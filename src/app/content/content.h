#pragma once
// The game's content: every scene and object template, registered with a world.
// The executable, the tests and the benchmarks all build their worlds from here.

#include <string>

namespace engine {
class Camera;
class Image;
class SceneObject;
class SpriteRenderer;
class Template;
class World;
}  // namespace engine

namespace brimmora {
struct DrinkCatalogue;
class CoinFeedback;
class GlassAndStickersPopup;
}  // namespace brimmora

namespace brimmora::content {

// Registers every scene (the bootstrap first) and every object template.
void registerAll(engine::World& world);

// The pieces, one file each.
void registerBootstrapScene(engine::World& world);    // bootstrap.cpp
void registerStartScene(engine::World& world);        // start_scene.cpp
void registerGameScene(engine::World& world);         // game_scene.cpp
void registerCameraCheckScene(engine::World& world);  // camera_check_scene.cpp
void registerDrinkTemplates(engine::World& world);    // drink_templates.cpp
// Floating things, ingredient buttons, the panel's row and the blender's slice.
void registerIngredientTemplates(engine::World& world);  // ingredient_templates.cpp
// The catalogue object Fruits, placed with the service objects (ingredient_templates.cpp).
void addCatalogue(engine::World& world);
// The row template of the ingredient panel (ingredient_templates.cpp).
const engine::Template* ingredientRowTemplate(engine::World& world);
// The game scene's ingredient and glass panels, their tabs, the blender and the free-coins
// button, under the display's canvas (ingredient_panels.cpp).
void addIngredientControls(engine::World& world, engine::SceneObject& hudCanvas);
void registerSelectScene(engine::World& world);  // select_scene.cpp
// The drink pictures "Prefabs/Items/Min/Min_NN", one per drink template (drink_pictures.cpp).
void registerDrinkPictures(engine::World& world);

// The drink catalogue of this build, read once (drink_templates.cpp).
const DrinkCatalogue& drinkCatalogue();

// The objects every screen carries (sound controller, channel receiver, language manager, the
// purchase dialog, the native features facade):
// placed by each scene builder; the first instance of each survives scene loads.
void addServiceObjects(engine::World& world);  // service_objects.cpp
// The purchase and reward dialog with the licence pop-up, above every panel (purchase_dialog.cpp).
void addPurchaseDialog(engine::World& world);
// The native features facade (native_featues_object.cpp).
void addNativeFeatues(engine::World& world);

// The camera picture behind the drink and the camera button on the display's canvas
// (camera_background.cpp).
void addCameraBackground(engine::World& world, engine::SceneObject& hudCanvas);
// A raw image with an aspect-ratio fitter on a canvas drawn behind the scene: where a camera
// picture goes. It covers the screen (`cover`) or shows the whole picture (camera_background.cpp).
engine::SceneObject& addCameraPicture(engine::World& world, const char* name, bool cover);

// Glass decoration (glass_panel.cpp): the templates of the cells, rows, stickers and glass list
// entries; the decorated glass image over the drink (the first thing on the display's canvas);
// and, when the scene is built, the catalogue's glasses and stickers and the glass and sticker
// panel inside the switcher's glass panel (the object named kGlassPanelName).
inline constexpr const char* kGlassPanelName = "GlassPanel";
void registerDecorationTemplates(engine::World& world);
engine::Image& addGlassImage(engine::World& world, engine::SceneObject& canvas);
void addDecoration(engine::World& world);
brimmora::GlassAndStickersPopup& addGlassPanel(engine::World& world, engine::SceneObject& panel,
                                               engine::Image& glassImage);

// Canvas order of the dialog: above every screen's panels (alerts and toasts of the host and the
// native support are drawn by the backend above all UI).
inline constexpr int kDialogSortingOrder = 100;
// The run's language for the scenes' language managers: "English" or "Chinese"; empty (the
// default) chooses it from the device's system language.
void setLanguageSetting(const std::string& language);

// The coin feedback of the game scene on its own canvas over the display and the panels, tied to
// the display's counter ("Coins", "ScoresText") and the blender's panel (coin_feedback_canvas.cpp).
// The selection's counter picture is `counterIcon` "Coin".
CoinFeedback& addCoinFeedback(engine::World& world, const char* counterIcon = "Coins");

// The main camera of a screen: orthographic, 10 world units tall, centred on (0, 0) (backdrop.cpp).
engine::Camera& addMainCamera(engine::World& world);
// The background picture behind everything, the size of the view (backdrop.cpp).
engine::SpriteRenderer& addBackground(engine::World& world);

}  // namespace brimmora::content
