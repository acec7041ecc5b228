#pragma once
// A floating thing (fruit, ice, a straw): pays its coin value once when it leaves the glass, by
// falling below the scene or in the blender. Its value drops to 0 while the glass has stood empty
// for more than `time` seconds, and comes back when the glass holds liquid again.

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace brimmora {

class Drink;

class Thing : public engine::Component {
  public:
    // Below this world height a thing has left the glass.
    static constexpr float kLeaveHeight = -6.2f;

    double scoresAdded = 1.0;
    double tempScores = 1.0;
    engine::Handle<Drink> drnk;
    float time = 3.0f;
    bool empty = false;
    float timer = 0;
    engine::Color DestroyColor = engine::Color::white();
    float dgScaleFactor = 1.0f;
    bool isTubule = false;
    bool isDestroyed = false;

    // Sets the value the thing pays (and returns to) and whether it has seen the glass empty.
    void SetUpScores(double scores, bool isEmpty);
    // Destruction by the blender: straws and things already paid are left alone; otherwise the
    // blender's slices are made (`slicing`), the value is paid and the thing leaves the stack and
    // is destroyed.
    void MixerDestroy();

    // Raised by MixerDestroy with the thing being blended, before it pays: the blender subscribes
    // to make the thing's slices. Cleared with every new world.
    static engine::Event<Thing&> slicing;

  protected:
    void start() override;
    void update() override;
    void fixedUpdate() override;

  private:
    // Pays the value and leaves the stack; `blended` when the blender took it.
    void payAndRemove(bool blended);
};

}  // namespace brimmora
