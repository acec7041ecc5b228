/*
 * Runs the shared behaviour of the glass and sticker buttons: initCommon sets up markers, price
 * and click handler, and tap decides what a press does. The lock state is asked of the record
 * through recordLocked on each tap and each marker update, so a change made through
 * SetUpLockStatus takes effect at once. A tap checks the lock first, then the balance, then the
 * price category; no coins are taken here.
 */
#include "decoration/decoration_button.h"

#include "economy/locked_coast_text.h"
#include "economy/number_text.h"
#include "economy/popup_init_text.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/click_binding.h"
#include "platform/ui/text.h"

namespace brimmora {

void DecorationButton::Unlock() {
    if (auto* marker = lockObject.get()) marker->setActive(recordLocked());
}

void DecorationButton::SetUpLockStatus(bool value) {
    // Stored first, because Unlock reads the state back through recordLocked to set the marker.
    storeLock(value);
    Unlock();
}

bool DecorationButton::selected() const {
    const auto* marker = SelectedObject.get();
    return marker && marker->activeSelf();
}

void DecorationButton::showSelected(bool shown) {
    if (auto* marker = SelectedObject.get()) marker->setActive(shown);
}

void DecorationButton::initCommon(bool recordLock, GlobalStatsLib::coastType category) {
    isLock = recordLock;
    coastType = category;
    showSelected(false);
    Unlock();
    if (auto* text = coastText.get()) {
        text->text = numberText(price());
        // The label keeps showing this category's price however the scene sets it up.
        if (auto* label = text->object().getComponent<LockedCoastText>())
            label->ThisType = category;
    }
    if (auto* button = object().getComponent<engine::Button>())
        engine::onClick(*button, *this, [](DecorationButton& b) { b.tap(); });
}

void DecorationButton::handToDialog() {
    // field_ is a pointer to member, so this one line fills either glass_object or stick_object,
    // depending on what the derived button passed to the constructor.
    if (auto* dialog = popupInitText::Instance.get()) dialog->*field_ = this;
}

void DecorationButton::tap() {
    if (!recordLocked()) {
        reportChoice();
        return;
    }
    popupInitText* dialog = popupInitText::Instance.get();
    if (!canAfford(GlobalStats::Scores(), price())) {
        if (dialog) dialog->Init(popupType::main_need);
        return;
    }
    switch (coastType) {
        case GlobalStatsLib::coastType::glass_s_c:
        case GlobalStatsLib::coastType::glass_m_c:
        case GlobalStatsLib::coastType::glass_h_c: {
            // The enumeration keeps the three glass categories in a row, so the difference indexes
            // kinds_: glass_m_c is 5 and glass_s_c is 4, giving 1, the medium dialog.
            const auto step = static_cast<int>(coastType) -
                              static_cast<int>(GlobalStatsLib::coastType::glass_s_c);
            if (dialog) dialog->Init(kinds_[static_cast<std::size_t>(step)]);
            handToDialog();
            return;
        }
        case GlobalStatsLib::coastType::none:
            // Nothing to pay and no dialog: it only becomes the dialog's item.
            handToDialog();
            return;
        default:
            engine::Log::error(typeName() + " '" + name() + "': price category " +
                               std::to_string(static_cast<int>(coastType)) +
                               " is not a glass category; the tap does nothing");
            return;
    }
}

}  // namespace brimmora
