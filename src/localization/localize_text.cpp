#include "localization/localize_text.h"

#include "localization/language.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace brimmora {

void LocalizeText::awake() {
    if (!isRussian(world().device())) return;
    if (auto* text = object().getComponent<engine::Text>()) text->text = text_ru;
}

}  // namespace brimmora
