/*
 * Keeps the lock state of glasses and stickers in the key-value store and places stickers in the
 * scene. Both record types build a key from their prefix and number and pass it to the same read
 * and write helpers, so the records cache nothing and each query goes to the store. Placing a
 * sticker is separate from the lock: InstObj copies the template without asking whether the record
 * is locked.
 */
#include "catalogue/glass_records.h"

#include "catalogue/animation_stickers.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "sound/stored_bool.h"

namespace brimmora {

std::string glassLockKey(const std::string& keyLock, std::int32_t number) {
    return keyLock + std::to_string(number) + "_itsglassCall";
}

bool readGlassLock(const std::string& key, bool startLocked) {
    engine::KeyValueStore& store = engine::World::current().store();
    // The start state is written on the first read, so a later change of StartLOCKED no longer
    // affects a key that has been read once.
    if (!store.hasKey(key)) store.setString(key, storedBoolText(startLocked));
    const std::string text = store.getString(key);
    if (auto value = parseStoredBool(text)) return *value;
    // Showing it locked is the safe side: a tap offers it for sale instead of handing it out.
    engine::Log::error("lock state under \"" + key + "\" is \"" + text +
                       "\", neither True nor False: shown as locked");
    return true;
}

void writeGlassLock(const std::string& key, bool locked) {
    engine::World::current().store().setString(key, storedBoolText(locked));
}

namespace GlobalStatsLib {

std::string Glasses::keyString() const {
    return glassLockKey(keyLock, NumericKey);
}
bool Glasses::isLock() const {
    return readGlassLock(keyString(), StartLOCKED);
}
void Glasses::isLock(bool value) const {
    writeGlassLock(keyString(), value);
}

std::string Stickers::keyString() const {
    return glassLockKey(keyLock, NumericKey);
}
bool Stickers::isLock() const {
    return readGlassLock(keyString(), StartLOCKED);
}
void Stickers::isLock(bool value) const {
    writeGlassLock(keyString(), value);
}

engine::SceneObject* Stickers::InstObj(engine::RectTransform& parantTransform) {
    if (!templateObjectToInstantiate) {
        engine::Log::error("sticker \"" + Name + "\" has no template to place");
        return nullptr;
    }
    engine::World& world = parantTransform.world();
    engine::SceneObject& placed =
        world.instantiate(*templateObjectToInstantiate, parantTransform.object());
    if (auto* animation = placed.getComponent<animationStickers>())
        animation->InitializeANimation(spListToInstance);
    else
        engine::Log::error("sticker template \"" + templateObjectToInstantiate->path() +
                           "\" has no animationStickers");
    isInst = true;
    // Only the latest copy is remembered; a caller that places the sticker again must remove the
    // earlier copy itself, as nothing here destroys it.
    initedObject = placed;
    return &placed;
}

}  // namespace GlobalStatsLib
}  // namespace brimmora
