/*
 * Turns changes of the coin balance into sounds, a buzz, rising numbers, flying coins and a bump
 * of the counter, and draws a ring of coin sparks on request. The paid methods play the cue at
 * once and queue an amount with its canvas position; update later empties that queue. It subtracts
 * the queued amounts from the balance change since its last run and shows the remainder at the
 * counter. A payer should therefore change the balance and report the payout between the same two
 * updates, or two false numbers appear. The balance is only read here.
 */
#include "game/coin_feedback.h"

#include <algorithm>
#include <cmath>

#include "coins/global_stats.h"
#include "coins/number_text.h"
#include "game/drink.h"
#include "game/haptic_cues.h"
#include "platform/clock.h"
#include "platform/render/camera.h"
#include "platform/static_reset.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "sound/sound_controller.h"

namespace brimmora {

engine::Handle<CoinFeedback> CoinFeedback::Instance;

namespace {
engine::StaticReset resetInstance([] { CoinFeedback::Instance.reset(); });

constexpr float kPopSeconds = 1.2f;
constexpr float kPopRise = 170;  // canvas pixels over a pop's life
// Half of the 130 pixel height that showPop gives a pop; onCanvas uses it to keep the whole number
// below the top row.
constexpr float kPopHalfHeight = 65;
// The game's top row of controls along the canvas's top edge: a pop rises to just below it.
constexpr float kTopRowHeight = 180;
constexpr float kFlightSeconds = 0.55f;
// With six coins the last one leaves after 0.35 s and lands at 0.9 s.
constexpr float kCoinSpacing = 0.07f;  // seconds between flying coins
constexpr int kMostFlyingCoins = 6;
// Payouts from this amount up send coins to the counter; smaller ones bump it at once.
constexpr double kFlyingPayout = 3;
constexpr float kCoinSize = 72;
constexpr float kBurstSeconds = 0.7f;
constexpr int kBurstSparks = 10;
constexpr float kBurstReach = 230;  // canvas pixels a spark travels
const engine::Color kPayoutColor{1.0f, 0.83f, 0.18f, 1};
const engine::Color kChargeColor{1.0f, 0.36f, 0.36f, 1};
const engine::Color kShadowColor{0.25f, 0.13f, 0.04f, 0.85f};
const engine::Color kOutlineColor{0.24f, 0.12f, 0.03f, 1};

// Quadratic ease that starts fast and slows to a stop: 0.5 gives 0.75. Input outside 0 to 1 is
// clamped.
float easeOut(float t) {
    t = engine::clamp01(t);
    return 1 - (1 - t) * (1 - t);
}

engine::Vec2 center(engine::Rect r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

void CoinFeedback::awake() {
    Instance = this;
}

void CoinFeedback::start() {
    // The balance already held is the baseline, so the first update does not show it as a gain.
    balance_ = GlobalStats::Scores();
}

void CoinFeedback::soundPayout(double amount) {
    // Played as the payer pays, so the sound falls in the frame of the payout; once a frame.
    const std::uint64_t frame = engine::Time::frameCount();
    // An amount of zero or less leaves the frame unmarked, so a real payout later in the same
    // frame still sounds.
    if (amount <= 0 || soundFrame_ == frame) return;
    soundFrame_ = frame;
    if (SoundController* sound = SoundController::Instance.get()) sound->Play("coin_pop");
    buzzForPayout(world());
}

void CoinFeedback::paidByGlass(double amount) {
    soundPayout(amount);
    // Mid-width and 30 percent up the canvas: (540, 576) on a 1080 by 1920 canvas with its origin
    // at 0.
    const engine::Rect r = canvasRect();
    payouts_.push_back({amount, {r.x + r.width * 0.5f, r.y + r.height * 0.3f}});
}

void CoinFeedback::paidByBlender(double amount) {
    soundPayout(amount);
    const engine::RectTransform* panel = blenderPanel.get();
    // paidAt calls soundPayout again, but the frame mark set just above keeps the cue from playing
    // twice.
    if (!panel) return paidAt(amount, {0, 0});
    payouts_.push_back({amount, onCanvas(center(panel->displayRect()))});
}

// The world point is turned into a canvas point now, so a camera move before the next update does
// not shift the pop.
void CoinFeedback::paidAt(double amount, engine::Vec2 world) {
    soundPayout(amount);
    payouts_.push_back({amount, worldOnCanvas(world)});
}

// Purely visual: it queues no payout and leaves the counter alone.
void CoinFeedback::burstOn(engine::RectTransform& cell) {
    const engine::Vec2 at = center(cell.displayRect());
    for (int i = 0; i < kBurstSparks; ++i) {
        // Evenly round the cell, every other one a little farther, the same way every time.
        const float angle = (static_cast<float>(i) + 0.25f) * 6.2831853f / kBurstSparks;
        const float reach = i % 2 ? 1.0f : 0.7f;
        engine::SceneObject& o = world().createObject("BurstCoin", &object());
        const float size = i % 2 ? kCoinSize * 0.7f : kCoinSize * 0.55f;
        o.addComponent<engine::RectTransform>().place({0, 0}, at, {size, size});
        auto& image = o.addComponent<engine::Image>();
        image.sprite = engine::makeSprite("coin", {128, 128});
        image.preserveAspect = true;
        image.raycastTarget = false;
        // The direction keeps its length of 0.7 or 1, so sparks travel 161 or 230 pixels in
        // animateSparks.
        sparks_.push_back({o, at, engine::Vec2{std::cos(angle), std::sin(angle)} * reach});
    }
    engine::SceneObject& pop = cell.object();
    // The scale is set outright, not multiplied, so repeated bursts on a cell do not make it grow
    // further.
    pop.setLocalScale({1.18f, 1.18f, 1});
    engine::tween::scale(pop, 1, 0.35f).setEase(engine::tween::Ease::OutBack);
    if (SoundController* sound = SoundController::Instance.get()) sound->Play("coin_pop");
}

int CoinFeedback::bursts() const {
    const auto alive = std::count_if(sparks_.begin(), sparks_.end(),
                                     [](const Spark& s) { return static_cast<bool>(s.object); });
    // Rounds up to whole bursts: 10 live sparks count as 1, 11 as 2, none as 0.
    return static_cast<int>((alive + kBurstSparks - 1) / kBurstSparks);
}

std::vector<double> CoinFeedback::popAmounts() const {
    std::vector<double> amounts;
    for (const Pop& pop : pops_)
        if (pop.object) amounts.push_back(pop.amount);
    return amounts;
}

void CoinFeedback::update() {
    const double balance = GlobalStats::Scores();
    // Starts as the whole change and loses each reported payout below. If the balance goes from 10
    // to 12 while a payout of 5 is reported, -3 remains and shows as a charge.
    double unnamed = balance - balance_;
    balance_ = balance;
    // Payouts made at one place in one frame (a blended batch) stand side by side.
    std::vector<engine::Vec2> used;
    for (const Payout& p : payouts_) {
        unnamed -= p.amount;
        if (p.amount == 0) continue;
        const auto same = std::count_if(used.begin(), used.end(), [&](engine::Vec2 u) {
            return engine::distance(u, p.at) < 1;
        });
        // The position before spreading is stored, so every later payout from that place matches
        // it.
        used.push_back(p.at);
        // Steps run 0, 1, -1, 2, -2 for successive payouts at one place: the first stays put, the
        // second goes 150 pixels right and 40 down, the third as far left.
        const float step = static_cast<float>((same + 1) / 2) * (same % 2 ? 1.0f : -1.0f);
        const engine::Vec2 at = onCanvas(p.at + engine::Vec2{step * 150, -std::fabs(step) * 40});
        // The coins first, so the number is drawn over them.
        if (p.amount >= kFlyingPayout)
            launchCoins(p.amount, at);
        else
            bump_ = 1;
        showPop(p.amount, at);
    }
    payouts_.clear();
    // A purchase or a reward: at the counter.
    if (std::fabs(unnamed) > 1e-9) {
        showPop(unnamed, counterPoint() + counterPopOffset);
        bump_ = 1;
    }
    animate(engine::Time::deltaTime());
    animateSparks(engine::Time::deltaTime());
    // Runs after animate, so coins that landed this frame are already out of inFlight_.
    showCounter();
}

void CoinFeedback::showCounter() {
    // The display writes the balance every frame before this; only coins in flight change it.
    if (inFlight_ <= 0) return;
    engine::SceneObject* o = counterText.get();
    if (auto* text = o ? o->getComponent<engine::Text>() : nullptr)
        text->text = numberText(shownBalance());
}

void CoinFeedback::showPop(double amount, engine::Vec2 at) {
    engine::World& w = world();
    engine::SceneObject& o = w.createObject("CoinPop", &object());
    o.addComponent<engine::RectTransform>().place({0, 0}, at, {420, 130});
    const std::string label = (amount > 0 ? "+" : "") + numberText(amount);
    auto addText = [&](const char* name, engine::Vec2 offset, engine::Color color) {
        engine::SceneObject& t = w.createObject(name, &o);
        t.addComponent<engine::RectTransform>().stretch(offset.x, offset.y, -offset.x, -offset.y);
        auto& text = t.addComponent<engine::Text>();
        text.text = label;
        text.fontSize = amount > 0 ? 92 : 80;
        text.bold = true;
        text.color = color;
        return engine::Handle<engine::Text>(text);
    };
    Pop pop;
    // The shadow is created before the text so that the text is drawn over it.
    pop.shadow = addText("CoinPopShadow", {5, -6}, kShadowColor);
    pop.text = addText("CoinPopText", {}, amount > 0 ? kPayoutColor : kChargeColor);
    // A dark outline: the bright figure reads over a pale glass and a dark drink alike.
    pop.text->outlineWidth = 6;
    pop.text->outlineColor = kOutlineColor;
    pop.object = o;
    pop.amount = amount;
    pop.from = at;
    pops_.push_back(pop);
}

void CoinFeedback::launchCoins(double amount, engine::Vec2 from) {
    // The fraction is dropped, so 3.5 sends three coins. The count must be at least 1 for the
    // shares to add up to the amount; update ensures it by calling only from kFlyingPayout up.
    const int count = std::min(kMostFlyingCoins, static_cast<int>(amount));
    const engine::Vec2 to = counterPoint();
    double counted = 0;
    // Each share is the rounded-down running total minus what was already handed out. For 10 coins
    // and six flyers the shares are 1, 2, 2, 1, 2, 2.
    for (int i = 0; i < count; ++i) {
        // Whole coins a flyer where the payout is whole; the last one brings the rest.
        const double share =
            i + 1 == count ? amount - counted : std::floor(amount * (i + 1) / count) - counted;
        counted += share;
        // Counted as in flight from the launch, even for coins still waiting out their delay.
        inFlight_ += share;
        engine::SceneObject& o = world().createObject("FlyingCoin", &object());
        // Spread a little round the source, the same way every time.
        const float angle = static_cast<float>(i) * 2.4f;
        const engine::Vec2 start = from + engine::Vec2{std::cos(angle), std::sin(angle)} * 40.0f;
        o.addComponent<engine::RectTransform>().place({0, 0}, start, {kCoinSize, kCoinSize});
        auto& image = o.addComponent<engine::Image>();
        image.sprite = engine::makeSprite("coin", {128, 128});
        image.preserveAspect = true;
        image.raycastTarget = false;
        // Invisible until its delay has passed; animate skips a waiting flyer and fades it in
        // after takeoff.
        image.color.a = 0;
        flyers_.push_back({o, start, to, 0, kCoinSpacing * static_cast<float>(i), share});
    }
}

// Advances pops, flyers and the counter's bump by dt. Finished entries only lose their handle
// inside the loops and are erased afterwards, so the vectors do not change while being walked.
void CoinFeedback::animate(float dt) {
    for (Pop& pop : pops_) {
        engine::SceneObject* o = pop.object.get();
        if (!o) continue;
        pop.age += dt;
        const float t = pop.age / kPopSeconds;
        if (t >= 1) {
            world().destroy(*o);
            pop.object.reset();
            continue;
        }
        // Payouts rise, charges sink a little; both pop in large and fade at the end.
        const float travel = pop.amount > 0 ? kPopRise : -kPopRise * 0.45f;
        if (auto* rect = o->getComponent<engine::RectTransform>())
            rect->anchoredPosition = pop.from + engine::Vec2{0, travel * easeOut(t)};
        // Shrinks from 1.45 to normal size within the first 0.16 s.
        const float grow = pop.age < 0.16f ? 1.45f - 0.45f * easeOut(pop.age / 0.16f) : 1.0f;
        o->setLocalScale({grow, grow, 1});
        // Fully opaque until 70 percent of the life (0.84 s), then fades to nothing.
        const float alpha = engine::clamp01((1 - t) / 0.3f);
        if (auto* text = pop.text.get()) text->color.a = alpha;
        if (auto* shadow = pop.shadow.get()) shadow->color.a = kShadowColor.a * alpha;
    }
    std::erase_if(pops_, [](const Pop& p) { return !p.object; });

    for (Flyer& f : flyers_) {
        engine::SceneObject* o = f.object.get();
        if (!o) continue;
        f.age += dt;
        const float t = (f.age - f.delay) / kFlightSeconds;
        auto* image = o->getComponent<engine::Image>();
        if (t >= 1) {
            world().destroy(*o);
            f.object.reset();
            // The floor at zero absorbs rounding left by fractional shares.
            inFlight_ = std::max(0.0, inFlight_ - f.share);
            bump_ = 1;
            continue;
        }
        if (t < 0) continue;
        // A curve that bows upward, speeding up toward the counter.
        const float s = t * t;
        // The path is a quadratic curve whose middle control point is pushed sideways, to the left
        // of the flight, by 18 percent of its length. A flight of (300, 1000) moves that point by
        // (-180, 54).
        const engine::Vec2 bow = engine::Vec2{-(f.to - f.from).y, (f.to - f.from).x} * 0.18f;
        const engine::Vec2 mid = (f.from + f.to) * 0.5f + bow;
        const engine::Vec2 p =
            f.from * ((1 - s) * (1 - s)) + mid * (2 * s * (1 - s)) + f.to * (s * s);
        if (auto* rect = o->getComponent<engine::RectTransform>()) rect->anchoredPosition = p;
        const float size = 1.15f - 0.35f * s;
        o->setLocalScale({size, size, 1});
        if (image) image->color.a = engine::clamp01(t / 0.15f);
    }
    std::erase_if(flyers_, [](const Flyer& f) { return !f.object; });

    // Falls from 1 to 0 in 0.28 s; a coin landing meanwhile sets it back to 1 instead of adding
    // up.
    bump_ = std::max(0.0f, bump_ - dt / 0.28f);
    // Gives 1.28 at the full bump, about 1.1 halfway and exactly 1 at rest. It is written every
    // frame, so any other scale set on the icon or text is overwritten.
    const float scale = 1 + 0.28f * std::sin(bump_ * 3.14159265f * 0.5f) * bump_;
    for (auto* part : {&counterIcon, &counterText})
        if (engine::SceneObject* o = part->get()) o->setLocalScale({scale, scale, 1});
}

void CoinFeedback::animateSparks(float dt) {
    for (Spark& spark : sparks_) {
        engine::SceneObject* o = spark.object.get();
        if (!o) continue;
        spark.age += dt;
        const float t = spark.age / kBurstSeconds;
        if (t >= 1) {
            world().destroy(*o);
            spark.object.reset();
            continue;
        }
        // Out fast, slowing, a little fall at the end; shrinking and fading in the last third.
        const engine::Vec2 p = spark.from + spark.direction * (kBurstReach * easeOut(t)) +
                               engine::Vec2{0, -60 * t * t};
        if (auto* rect = o->getComponent<engine::RectTransform>()) rect->anchoredPosition = p;
        const float size = 1.2f - 0.6f * t;
        o->setLocalScale({size, size, 1});
        if (auto* image = o->getComponent<engine::Image>())
            image->color.a = engine::clamp01((1 - t) / 0.35f);
    }
    std::erase_if(sparks_, [](const Spark& s) { return !s.object; });
}

engine::Rect CoinFeedback::canvasRect() const {
    const engine::Canvas* canvas = engine::Canvas::of(object());
    return canvas ? canvas->rect() : engine::Rect{0, 0, 1080, 1920};
}

// Clamps a point so a pop has room to rise. On a 1080 by 1920 canvas at origin 0, x stays within
// 170 to 910 and y within 384 to 1505.
engine::Vec2 CoinFeedback::onCanvas(engine::Vec2 p) const {
    const engine::Rect r = canvasRect();
    const float lowest = r.y + r.height * 0.2f;
    // The outer max keeps the upper bound from dropping under the lower one on a short canvas,
    // since std::clamp requires ordered bounds.
    const float highest =
        std::max(lowest, std::min(r.y + r.height * 0.86f,
                                  r.y + r.height - kTopRowHeight - kPopRise - kPopHalfHeight));
    return {std::clamp(p.x, r.x + 170, r.x + r.width - 170), std::clamp(p.y, lowest, highest)};
}

engine::Vec2 CoinFeedback::worldOnCanvas(engine::Vec2 world) const {
    // The parameter hides the world() method, hence the explicit this.
    const Drink* drink = this->world().findFirst<Drink>();
    // The drink's own camera comes first, as it may differ from the main one; the main camera
    // serves when there is no drink or it has none.
    const engine::Camera* cam = drink && drink->cam ? drink->cam.get() : engine::Camera::main();
    const engine::Canvas* canvas = engine::Canvas::of(object());
    if (!cam || !canvas) return onCanvas({0, 0});
    return onCanvas(canvas->fromScreen(cam->worldToScreen(world)));
}

// Where coins land and unreported changes pop up; without an icon, a spot 200 pixels in from the
// right edge and 100 below the top.
engine::Vec2 CoinFeedback::counterPoint() const {
    const engine::SceneObject* icon = counterIcon.get();
    const auto* rect = icon ? icon->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        const engine::Rect r = canvasRect();
        return {r.x + r.width - 200, r.y + r.height - 100};
    }
    // The unbumped place: the rectangle before the object's own scale.
    return center(rect->rect());
}

}  // namespace brimmora
