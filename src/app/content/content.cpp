/*
 * Fills a world with the game's scenes and object templates in one fixed order.
 */
#include "app/content/content.h"

#include "platform/world.h"

namespace brimmora::content {

void registerAll(engine::World& world) {
    registerBootstrapScene(world);
    registerStartScene(world);
    registerSelectScene(world);
    registerGameScene(world);
    registerCameraCheckScene(world);
    registerDrinkTemplates(world);
    registerIngredientTemplates(world);
    // Comes after registerDrinkTemplates, since it leaves out drinks whose template cannot be
    // loaded.
    registerDrinkPictures(world);
    registerDecorationTemplates(world);
}

}  // namespace brimmora::content
