#pragma once
// The glass and sticker records the catalogue (Fruits) holds, with their persistent lock state,
// and the per-drink glass numbers.
//
// Lock key: keyLock, then NumericKey in decimal, then "_itsglassCall" ("glass_4_itsglassCall").
// Glasses and stickers share the suffix, so two records with equal keyLock and NumericKey share
// one lock state: items bought separately need distinct keys (the catalogue data gives stickers
// their own prefix).

#include <cstdint>
#include <string>
#include <vector>

#include "coins/global_stats.h"
#include "platform/handle.h"
#include "platform/render/sprite.h"

namespace engine {
class RectTransform;
class SceneObject;
class Template;
}  // namespace engine

namespace brimmora {

namespace GlobalStatsLib {

// One glass of the catalogue.
struct Glasses {
    // The picture on the glass's button in the panel.
    engine::Sprite SpriteButton;
    // The picture on the decorated glass when chosen; the panel knows the shown glass by it.
    engine::Sprite spriteInScene;
    std::string keyLock = "glass_";
    // The lock state when nothing is stored yet.
    bool StartLOCKED = false;
    GlobalStatsLib::coastType coastType = GlobalStatsLib::coastType::glass_s_c;
    // The glass numbered 1 is the one the panel chooses when it opens.
    std::int32_t NumericKey = 0;

    std::string keyString() const;
    // The stored lock state (true: locked); the first read stores StartLOCKED. A stored text
    // that is neither word is logged, kept, and read as locked.
    bool isLock() const;
    // Stores the state at once.
    void isLock(bool value) const;
};

// One sticker of the catalogue.
struct Stickers {
    // The sticker object placed on the glass; it carries an animationStickers.
    const engine::Template* templateObjectToInstantiate = nullptr;
    engine::Sprite buttonSprite;
    // The pictures handed to the placed sticker's animationStickers.
    std::vector<engine::Sprite> spListToInstance;
    std::string keyLock = "glass_";
    // The object the last InstObj made; none again once it is destroyed.
    engine::Handle<engine::SceneObject> initedObject;
    bool StartLOCKED = false;
    GlobalStatsLib::coastType coastType = GlobalStatsLib::coastType::glass_h_c;
    std::int32_t NumericKey = 0;
    // Set by the first InstObj; not read by the game.
    bool isInst = false;
    // A label for whoever fills the catalogue; not read by the game.
    std::string Name;
    // Keeps the sticker out of the panel.
    bool DontneedSticker = false;

    std::string keyString() const;
    bool isLock() const;
    void isLock(bool value) const;

    // Places a copy of the template as a child of the rectangle (keeping the template's local
    // placement), hands it spListToInstance and returns it; nullptr (logged) without a template.
    engine::SceneObject* InstObj(engine::RectTransform& parantTransform);
};

}  // namespace GlobalStatsLib

using GlobalStatsLib::Glasses;
using GlobalStatsLib::Stickers;

// The numbers of the glasses offered with one drink.
struct numericListFromGlass {
    std::vector<std::int32_t> numeric_glass;
};

// The lock key of a record: prefix, number, "_itsglassCall".
std::string glassLockKey(const std::string& keyLock, std::int32_t number);
// The stored lock state under a key, storing startLocked first when the key is absent. A stored
// text that is neither "True" nor "False" (any case, blanks around) is logged, left as it is, and
// read as locked.
bool readGlassLock(const std::string& key, bool startLocked);
void writeGlassLock(const std::string& key, bool locked);

}  // namespace brimmora
