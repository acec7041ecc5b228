/*
 * Builds a drink's lock key from its index: 3 gives "ItemLock_3".
 */
#include "economy/drink_unlocker.h"

namespace brimmora {

std::string drinkLockKey(int index) {
    return "ItemLock_" + std::to_string(index);
}

}  // namespace brimmora
