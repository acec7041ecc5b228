/*
 * Passes integers straight through to the world's key-value store and keeps no copy of its own.
 */
#include "game/gamedate.h"

#include "platform/key_value_store.h"
#include "platform/static_reset.h"
#include "platform/world.h"

namespace brimmora {

engine::Handle<Gamedate> Gamedate::inst;

namespace {
engine::StaticReset resetGamedate([] { Gamedate::inst.reset(); });
// A stored 2 cannot be told apart from an absent key.
constexpr int kMissing = 2;
}  // namespace

void Gamedate::SetInt(const std::string& name, int value) {
    world().store().setInt(name, value);
}

int Gamedate::getInt(const std::string& name) const {
    return world().store().getInt(name, kMissing);
}

}  // namespace brimmora
