/*
 * Runs one ingredient button: its lock state is loaded from the store, and each press either leads
 * to the purchase dialog or spawns a thing through the ingredient panel. Unlock is the one place
 * that reads the stored state and updates the overlay, so start and SetUpLockStatus both go
 * through it. A press relies on the isLock it left behind and does not read the store again.
 */
#include "ingredients/inst_fruit_button.h"

#include "coins/number_text.h"
#include "economy/popup_init_text.h"
#include "ingredients/pop_fruit_handdler.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random_source.h"
#include "platform/ui/button.h"
#include "platform/ui/click_binding.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "sound/sound_player.h"
#include "sound/stored_bool.h"

namespace brimmora {

popFruitHanddler* InstFruitButton::initiater() const {
    return popFruitHanddler::inst.get();
}

double InstFruitButton::price() const {
    return GlobalStats::GetPrceForType(coastType);
}

std::string InstFruitButton::lockKey() const {
    return object().name() + kKeySuffix;
}

void InstFruitButton::Unlock() {
    engine::KeyValueStore& store = world().store();
    const std::string key = lockKey();
    if (store.hasKey(key)) {
        const std::string stored = store.getString(key);
        if (auto value = parseStoredBool(stored)) {
            isLock = *value;
        } else {
            // As a glass's: locked is the safe side, a tap offers it for sale instead of handing
            // it out; the stored text stays.
            isLock = true;
            engine::Log::error("lock state under \"" + key + "\" is \"" + stored +
                               "\", neither True nor False: shown as locked");
        }
    } else {
        // The first load writes the button's own default under the key. From then on the stored
        // value wins, so changing the default in the template does not affect a store that already
        // has the key.
        store.setString(key, storedBoolText(isLock));
    }
    if (engine::SceneObject* overlay = lockObject.get()) overlay->setActive(isLock);
}

void InstFruitButton::SetUpLockStatus(bool value) {
    // Written first because Unlock reads the key back. The other order would load the old state
    // and leave the overlay unchanged.
    world().store().setString(lockKey(), storedBoolText(value));
    Unlock();
}

void InstFruitButton::start() {
    Unlock();
    if (engine::Text* label = coastText.get()) label->text = numberText(price());
    if (auto* button = object().getComponent<engine::Button>())
        engine::onClick(*button, *this, &InstFruitButton::press);
}

void InstFruitButton::press() {
    if (SoundPlayer* player = world().findFirst<SoundPlayer>()) player->PlayClick();
    if (isLock) {
        popupInitText* dialog = popupInitText::Instance.get();
        // The balance is checked before the category, so a player who cannot pay gets the coins
        // offer whatever kind of ingredient this is. Without a dialog a locked press ends here
        // with only the click sound.
        if (!canAfford(GlobalStats::Scores(), price())) {
            if (dialog) dialog->Init(popupType::main_need);
            return;
        }
        // Hands this button to the dialog as the item on sale, which is how a purchase gets back
        // to SetUpLockStatus.
        const auto open = [&](popupType kind) {
            if (!dialog) return;
            dialog->Init(kind);
            dialog->gameInit(this);
        };
        switch (coastType) {
            case GlobalStatsLib::coastType::fruit:
                open(popupType::game_bay);
                return;
            case GlobalStatsLib::coastType::fruitMedium:
                open(popupType::game_bay_m);
                return;
            case GlobalStatsLib::coastType::fruitHard:
                open(popupType::game_bay_h);
                return;
            case GlobalStatsLib::coastType::none:
                // Nothing to ask: only handed over, no dialog opens.
                if (dialog) dialog->gameInit(this);
                return;
            default:
                engine::Log::error("InstFruitButton '" + object().name() + "': price category " +
                                   std::to_string(static_cast<int>(coastType)) +
                                   " is out of range for an ingredient");
                return;
        }
    }
    if (InstObjects.empty()) {
        engine::Log::warning("InstFruitButton '" + object().name() + "': nothing to spawn");
        return;
    }
    popFruitHanddler* panel = initiater();
    if (!panel) {
        engine::Log::error("InstFruitButton '" + object().name() + "': no ingredient panel");
        return;
    }
    // The upper bound is exclusive: three things give an index of 0, 1 or 2. The empty list has
    // already returned above.
    const int at = engine::Random::range(0, static_cast<int>(InstObjects.size()));
    panel->Inst(InstObjects[static_cast<std::size_t>(at)], TipeAddingScores::one, stockScores,
                isIce);
}

}  // namespace brimmora
