/*
 * Writes each request to the info log, a dialog kind as its enum number, so buyMedium appears as
 * 2.
 */
#include "ingredients/purchase.h"

#include "platform/log.h"

namespace brimmora {

void openIngredientDialog(IngredientDialog kind, InstFruitButton* /*button*/) {
    engine::Log::info("ingredient dialog " + std::to_string(static_cast<int>(kind)));
}

}  // namespace brimmora

namespace brimmora {
void openFreeCoinsOffer() { engine::Log::info("free coins offer"); }
}  // namespace brimmora
