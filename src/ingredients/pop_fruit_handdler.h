#pragma once
// The ingredient panel of the game scene. On its first frame it fills its top row and its rows of
// ingredient buttons from the catalogue (Fruits), by how the current drink is unlocked, and sizes
// itself to the rows. Its spawn operation puts an ingredient into the glass as a floating thing,
// or, while glass and blender already hold MaxFruitCount pieces, tells the player so (at most
// once every 5 seconds).

#include <limits>
#include <vector>

#include "coins/global_stats.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"

namespace engine {
class RectTransform;
class Template;
}  // namespace engine

namespace brimmora {

class popFruitHanddler : public engine::Component {
  public:
    // The panel of the scene; set when it is created.
    static engine::Handle<popFruitHanddler> inst;

    engine::Handle<engine::RectTransform> PerentTransformToFruit;
    engine::Handle<engine::RectTransform> PerentTransformToToople;
    // One row, holding up to kRowLength buttons.
    const engine::Template* horizontalCall = nullptr;
    engine::Handle<engine::SceneObject> ScrollRectDown;
    // The panel's height without rows, in UI units.
    float sizeEmpty = 0;
    // Set in the scene; not read.
    float sizeFull = 0;
    // The most pieces glass and blender may hold together.
    int MaxFruitCount = 10;
    // Game time at which the limit message was last shown.
    double actualDate = std::numeric_limits<double>::lowest();

    static constexpr int kRowLength = 5;
    static constexpr double kMessageSpacing = 5;

    // Spawns a copy of instObject (a floating thing) in the glass with the coin value isDouble
    // sets from stockScores, pushes it on the display's stack and plays the spawn sound.
    void Inst(const engine::Template* instObject, TipeAddingScores isDouble, double stockScores,
              bool isIce = false);

    // The picks: a count drawn from lo to hi decides how many candidates are taken, each at a
    // random index and removed from `candidates`; returns them in the order taken.
    static std::vector<const engine::Template*> randomPicks(
        std::vector<const engine::Template*>& candidates, float lo, float hi);

    // The buttons the rows offer for an unlock kind (none offered for a value outside the kind).
    static std::vector<const engine::Template*> offeredButtons(
        coctailType kind, const std::vector<const engine::Template*>& catalogue);

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void build();
    void fillTopRow(coctailType kind);
    void fillRows(const std::vector<const engine::Template*>& offered);
    void sizeToRows(std::size_t count);
    void showLimitMessage();
};

}  // namespace brimmora
