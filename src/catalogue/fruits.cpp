#include "catalogue/fruits.h"

#include "platform/key_value_store.h"
#include "platform/static_reset.h"
#include "platform/world.h"

namespace brimmora {

engine::Handle<Fruits> Fruits::Instance;
namespace {
engine::StaticReset resetInstance([] { Fruits::Instance.reset(); });
}  // namespace

void Fruits::awake() {
    if (!Instance) {
        Instance = this;
        world().keepAcrossLoads(object());
    } else if (Instance.get() != this) {
        world().destroy(object());
    }
    // Every catalogue, kept or not, unlocks that glass again once its lock state was written.
    engine::KeyValueStore& store = world().store();
    if (store.hasKey(kReunlockedGlassKey)) store.setString(kReunlockedGlassKey, "False");
}

void Fruits::onDestroy() {
    if (Instance.get() == this) Instance.reset();
}

}  // namespace brimmora
