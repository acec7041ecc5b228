#include "app/content/content.h"

#include "localization/notice_texts.h"
#include "platform/host/stand_in_native.h"
#include "platform/store_notice.h"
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
    registerDrinkPictures(world);
    registerDecorationTemplates(world);
    // The store's notices are toasted in the run's language.
    world.service<engine::StoreNotice>().wording = noticeInLanguage;
    // So are the stand-in native support's (where a shared picture went).
    if (auto* standIn =
            dynamic_cast<engine::StandInNative*>(engine::Native::of(world).support().get()))
        standIn->wording = noticeInLanguage;
}

}  // namespace brimmora::content
