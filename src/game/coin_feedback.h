#pragma once
// Shows every change of the coin balance where it happened: a "+N" rises from the emptied glass,
// the thing that fell out or the blender; a purchase (or any change no payer named) shows at the
// counter, "-N" for a charge; the counter bumps; coins fly to the counter for payouts of 3 or more;
// and a short coin sound ("coin_pop") plays on each payout. While coins fly, the counter's
// number counts up to the balance as they arrive (the balance itself changed at once). An
// unlocked item bursts: coins spring out of its cell, which pops, with the coin sound.
//
// Payers name the place of a payout as they pay it. Once a frame the balance is compared with the
// one seen before: the named payouts show where they were made and whatever is left of the change
// shows at the counter, so no change goes unseen.

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace brimmora {

class CoinFeedback : public engine::Component {
  public:
    static engine::Handle<CoinFeedback> Instance;

    // The counter (the coin picture and the balance text): it bumps, and flying coins reach its
    // picture. Set in the scene.
    engine::Handle<engine::SceneObject> counterIcon, counterText;
    // Where a change at the counter shows, from the counter's picture (canvas pixels).
    engine::Vec2 counterPopOffset{0, -90};
    // The blender's panel, where its payouts show. Set in the scene.
    engine::Handle<engine::RectTransform> blenderPanel;

    // A payout made by the glass drunk empty.
    void paidByGlass(double amount);
    // A payout made by the blender.
    void paidByBlender(double amount);
    // A payout made at a world point (a thing that fell out of the glass).
    void paidAt(double amount, engine::Vec2 world);

    // A burst on an unlocked item's cell (a UI rectangle), with the coin sound.
    void burstOn(engine::RectTransform& cell);

    // The amounts of the pops shown now, oldest first (negative for charges).
    std::vector<double> popAmounts() const;
    // The bursts showing now.
    int bursts() const;
    // The number the counter shows: the balance less the coins still flying to it.
    double shownBalance() const { return balance_ - inFlight_; }

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    void soundPayout(double amount);

    struct Payout {
        double amount;
        engine::Vec2 at;  // canvas pixels
    };
    struct Pop {
        engine::Handle<engine::SceneObject> object;
        engine::Handle<engine::Text> text, shadow;
        double amount = 0;
        engine::Vec2 from;
        float age = 0;
    };
    struct Flyer {
        engine::Handle<engine::SceneObject> object;
        engine::Vec2 from, to;
        float age = 0, delay = 0;
        double share = 0;  // of the payout, counted on the counter as it arrives
    };
    struct Spark {
        engine::Handle<engine::SceneObject> object;
        engine::Vec2 from, direction;
        float age = 0;
    };

    void showPop(double amount, engine::Vec2 at);
    void launchCoins(double amount, engine::Vec2 from);
    void animate(float dt);
    void animateSparks(float dt);
    void showCounter();
    // Where a point of the screen or the world lies on this canvas, kept clear of its edges (a
    // pop rising from it stays below the top row of controls).
    engine::Vec2 onCanvas(engine::Vec2 canvas) const;
    engine::Vec2 worldOnCanvas(engine::Vec2 world) const;
    engine::Vec2 counterPoint() const;
    engine::Rect canvasRect() const;

    std::vector<Payout> payouts_;
    std::vector<Pop> pops_;
    std::vector<Flyer> flyers_;
    std::vector<Spark> sparks_;
    double balance_ = 0;
    double inFlight_ = 0;
    std::uint64_t soundFrame_ = ~std::uint64_t{0};  // the frame whose payout sounded
    float bump_ = 0;
};

}  // namespace brimmora
