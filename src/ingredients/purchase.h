#pragma once
// How an ingredient button reaches the purchase and reward dialog.

namespace brimmora {

class InstFruitButton;

enum class IngredientDialog { need, buy, buyMedium, buyHard, handOnly };

// Opens the dialog of that kind (none for handOnly) and hands it the button (when given).
void openIngredientDialog(IngredientDialog kind, InstFruitButton* button);
// Opens the free-coins offer of the game scene.
void openFreeCoinsOffer();

}  // namespace brimmora
