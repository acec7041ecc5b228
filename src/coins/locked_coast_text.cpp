/*
 * Writes the price of ThisType into the label's text once, in start, so a category assigned later
 * than that does not change the shown price.
 */
#include "coins/locked_coast_text.h"

#include "coins/number_text.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"

namespace brimmora {

void LockedCoastText::start() {
    auto* text = object().getComponent<engine::Text>();
    if (!text) {
        engine::Log::warning("LockedCoastText on '" + name() + "': no text to show the price on");
        return;
    }
    text->text = numberText(GlobalStats::GetPrceForType(ThisType));
}

}  // namespace brimmora
