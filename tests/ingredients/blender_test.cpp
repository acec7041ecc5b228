// The blender: its timeline for 0, 5 and 9 floating things with a fixed time unit, the push on
// every thing, the switch-off while blending, the slices (one entry per blended thing, gone with
// its last slice), and the button's pictures.

#include <algorithm>
#include <cmath>

#include "ingredient_fixture.h"
#include "ingredients/slice_handl.h"
#include "platform/clock.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ingredient_testing {
namespace {

using brimmora::MixerHandler;
using brimmora::Thing;
using brimmora::TipeAddingScores;

constexpr float kT = 3;
// Waits end on frame boundaries: two frames at 60 per second.
constexpr double kFrameSlack = 2.0 / 60;

struct BlendRun {
    double pressedAt = 0;
    std::vector<double> blendedAt;  // each MixerDestroy that made slices
    std::map<std::string, std::vector<double>> sounds;
    double offAt = -1;
};

struct BlenderScene : IngredientScene {
    // A full glass holding n spawned things (nothing else floats in it).
    void prepare(int n) {
        startFilled(0);
        clearThings();
        tap("f_button");
        for (int i = 0; i < n; ++i)
            panel()->Inst(thing(i % 2 ? "ice_cube" : "lemon_slice"), TipeAddingScores::one, 1);
        app.step();
        ASSERT_EQ(world.findAll<Thing>().size(), static_cast<std::size_t>(n));
        mixer().MixerTimeInSecond = kT;
    }

    // Presses the blender button and records the run until it is off again.
    BlendRun run(double limit = 10) {
        BlendRun r;
        std::map<std::uint64_t, double> frameTimes;
        auto id =
            Thing::slicing.subscribe([&](Thing&) { r.blendedAt.push_back(engine::Time::time()); });
        audio().clear();
        EXPECT_TRUE(engine::tapByName(app, "mixerButton"));
        r.pressedAt = engine::Time::time();
        const double end = r.pressedAt + limit;
        bool switchedOn = false;
        while (engine::Time::time() < end) {
            app.step();
            frameTimes[engine::Time::frameCount()] = engine::Time::time();
            switchedOn = switchedOn || mixer().isActivated;
            if (switchedOn && !mixer().isActivated) {
                r.offAt = engine::Time::time();
                break;
            }
        }
        Thing::slicing.unsubscribe(id);
        for (const auto& play : audio().played()) {
            auto at = frameTimes.lower_bound(play.frame);
            r.sounds[play.clip].push_back(at == frameTimes.end() ? -1 : at->second);
        }
        return r;
    }
};

TEST_F(BlenderScene, TimelineFollowsTheBatchesOfThreeFourAndTheRest) {
    struct Case {
        int n;
        std::vector<double> blendedAt;  // in units of T after the panel is in
        double finish;
    };
    const Case cases[] = {
        {0, {}, 1},
        {5, {2. / 3, 2. / 3, 2. / 3, 1, 1}, 1},
        {9, {2. / 3, 2. / 3, 2. / 3, 1, 1, 1, 1, 4. / 3, 4. / 3}, 5. / 3},
    };
    for (const Case& c : cases) {
        prepare(c.n);
        const double coinsBefore = coins();
        const BlendRun r = run();
        // The tap's click lands a frame after the press; the slide-in takes 0.6 s.
        const double in = r.sounds.at("bOn").front() + MixerHandler::kSlideIn;
        ASSERT_EQ(r.blendedAt.size(), c.blendedAt.size()) << c.n;
        for (std::size_t i = 0; i < c.blendedAt.size(); ++i)
            EXPECT_NEAR(r.blendedAt[i] - in, c.blendedAt[i] * kT, kFrameSlack) << c.n << " #" << i;
        ASSERT_EQ(r.sounds.count("blender"), 1u) << c.n;
        EXPECT_NEAR(r.sounds.at("blender").front() - in, 0, kFrameSlack);
        ASSERT_EQ(r.sounds.count("bOff"), 1u) << c.n;
        EXPECT_NEAR(r.sounds.at("bOff").front() - in, c.finish * kT, kFrameSlack) << c.n;
        // A value animation counts the frame it starts in: up to a few frames early.
        EXPECT_NEAR(r.offAt - in, c.finish * kT + MixerHandler::kSlideOut, 2 * kFrameSlack) << c.n;
        EXPECT_FALSE(audio().isSounding("blender"));
        EXPECT_DOUBLE_EQ(coins() - coinsBefore, c.n) << "each thing's value of 1 is paid";
        EXPECT_TRUE(world.findAll<Thing>().empty());
        EXPECT_FLOAT_EQ(mixer().mixerTransform->anchoredPosition.y, 0) << "slid back";
    }
}

TEST_F(BlenderScene, StrawsArePushedButNeverBlended) {
    prepare(2);
    panel()->Inst(thing("straw"), TipeAddingScores::one, 1);
    app.step();
    const BlendRun r = run();
    EXPECT_EQ(r.blendedAt.size(), 2u);
    ASSERT_EQ(world.findAll<Thing>().size(), 1u);
    EXPECT_TRUE(world.findAll<Thing>().front()->isTubule);
    EXPECT_FLOAT_EQ(world.findAll<Thing>().front()->object().localScale().x, 1) << "not faded";
}

// Each thing's velocity changes, frame by frame, with gravity and damping off and the thing held
// high above the glass, where nothing else touches it: every change is one push.
struct PushProbe {
    engine::Rigidbody2D* body;
    engine::Vec2 last{};
    std::vector<engine::Vec2> pushes;  // velocity gained per push, times the mass
};

PushProbe probe(engine::SceneObject& o, float x) {
    o.setLocalPosition({x, 40, 0});
    auto* body = o.getComponent<engine::Rigidbody2D>();
    body->gravityScale = 0;
    body->drag = 0;
    body->applySettings();
    body->setVelocity({});
    return {body, {}, {}};
}

TEST_F(BlenderScene, PushesEveryThingWithTheFullForceAlternatingSideways) {
    prepare(1);  // one on the stack
    std::vector<PushProbe> probes{probe(world.findAll<Thing>().front()->object(), -20)};
    // A straw and a thing that never went on the stack.
    probes.push_back(probe(world.instantiate(*thing("straw")), -10));
    probes.push_back(probe(world.instantiate(*thing("ice_cube")), 0));
    const float dt = engine::Time::fixedDeltaTime();
    auto step = [&] {
        app.step();
        for (auto& p : probes) {
            const engine::Vec2 v = p.body->velocity();
            const engine::Vec2 dv = v - p.last;
            p.last = v;
            if (std::abs(dv.x) + std::abs(dv.y) > 1e-4f)
                p.pushes.push_back(dv * p.body->currentMass() / dt);
        }
    };
    step();
    for (auto& p : probes) p.pushes.clear();
    ASSERT_TRUE(engine::tapByName(app, "mixerButton"));
    const double pressed = engine::Time::time();
    while (mixer().coroPow == 0 && engine::Time::time() < pressed + 2) step();
    ASSERT_NE(mixer().coroPow, 0u);
    // One spawned while the blender runs.
    panel()->Inst(thing("lemon_slice"), TipeAddingScores::one, 1);
    app.step();
    Thing* spawned = nullptr;
    for (Thing* t : world.findAll<Thing>())
        if (std::none_of(probes.begin(), probes.end(),
                         [&](const PushProbe& p) { return &p.body->object() == &t->object(); }))
            spawned = t;
    ASSERT_NE(spawned, nullptr);
    probes.push_back(probe(spawned->object(), 10));
    step();
    probes.back().pushes.clear();
    const double until = engine::Time::time() + 0.6 * kT;  // before the schedule blends
    while (engine::Time::time() < until) step();

    for (std::size_t i = 0; i < probes.size(); ++i) {
        const auto& pushes = probes[i].pushes;
        ASSERT_GE(pushes.size(), 3u) << "thing " << i;
        for (std::size_t k = 0; k < pushes.size(); ++k) {
            EXPECT_NEAR(std::abs(pushes[k].x), 4000, 40) << "thing " << i << " push " << k;
            EXPECT_NEAR(pushes[k].y, 800, 40) << "thing " << i << " push " << k;
            if (k > 0) {
                EXPECT_LT(pushes[k].x * pushes[k - 1].x, 0) << "alternates";
            }
        }
    }
    // The run's first push goes right.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_GT(probes[i].pushes.front().x, 0) << i;
}

TEST_F(BlenderScene, SwitchingOffWhileBlendingStopsTheSchedule) {
    prepare(5);
    tap("mixerButton");
    // Past the first blend (2T/3 after the panel is in), before the second.
    app.runUntil([&] { return world.findAll<Thing>().size() == 2; }, 5);
    app.step(10);
    audio().clear();
    tap("mixerButton");
    EXPECT_FALSE(mixer().isActivated);
    EXPECT_EQ(audio().allPlayed(), std::vector<std::string>{"bOff"});
    EXPECT_FALSE(audio().isSounding("blender"));
    int blendedLater = 0;
    auto id = Thing::slicing.subscribe([&](Thing&) { ++blendedLater; });
    app.runFor(2 * kT);
    Thing::slicing.unsubscribe(id);
    EXPECT_EQ(blendedLater, 0) << "nothing more is blended";
    EXPECT_FLOAT_EQ(mixer().mixerTransform->anchoredPosition.y, 0);
}

TEST_F(BlenderScene, EachBlendedThingLeavesOneSliceEntryUntilItsSlicesFall) {
    prepare(3);
    tap("mixerButton");
    ASSERT_TRUE(app.runUntil([&] { return world.findAll<Thing>().empty(); }, 5));
    ASSERT_EQ(mixer().sliceList.size(), 3u);
    std::size_t slices = 0;
    for (const auto& entry : mixer().sliceList) {
        EXPECT_GE(entry.listObj.size(), 1u);
        EXPECT_LE(entry.listObj.size(), 4u);
        slices += entry.listObj.size();
    }
    app.step();
    EXPECT_EQ(world.findAll<brimmora::SliceHandl>().size(), slices);
    // A slice shows one of the slice pictures, in its thing's colour and scale.
    const auto* first = world.findAll<brimmora::SliceHandl>().front();
    const auto* sprite = first->object().getComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite->sprite);
    EXPECT_EQ(sprite->sprite->name.rfind("slice_", 0), 0u);
    EXPECT_NE(sprite->color, engine::Color::white());
    // They fall out of the scene and their entries go with the last of each.
    ASSERT_TRUE(app.runUntil([&] { return mixer().sliceList.empty(); }, 5));
    app.step();
    EXPECT_TRUE(world.findAll<brimmora::SliceHandl>().empty());
}

TEST_F(BlenderScene, ButtonPictureAndBladeFramesFollowTheSwitch) {
    prepare(0);
    auto& image = *mixer().mixerButton->object().getComponent<engine::Image>();
    EXPECT_EQ(image.sprite->name, "mixer_off");
    tap("mixerButton");
    EXPECT_EQ(image.sprite->name, "mixer_on");
    app.runFor(MixerHandler::kSlideIn + 0.1);
    const int framesSeen = mixer().spIndex;
    app.runFor(0.05);
    EXPECT_NE(mixer().spIndex, framesSeen) << "the blades turn";
    tap("mixerButton");
    EXPECT_EQ(image.sprite->name, "mixer_off");
    // The next run goes on from the frame where this one stopped.
    const int stoppedAt = mixer().spIndex;
    app.step(30);
    EXPECT_EQ(mixer().spIndex, stoppedAt);
}

TEST_F(BlenderScene, SwitchingOnDuringTheSlideOutTurnsThePanelRound) {
    prepare(0);
    tap("mixerButton");
    app.runFor(0.3);
    tap("mixerButton");  // off: slides out
    app.runFor(0.1);
    const float partWay = mixer().mixerTransform->anchoredPosition.y;
    const float height = mixer().mixerTransform->size().y;
    ASSERT_LT(partWay, 0);
    ASSERT_GT(partWay, -height);
    tap("mixerButton");  // on again before the slide-out ended
    app.runFor(MixerHandler::kSlideIn + 0.1);
    EXPECT_FLOAT_EQ(mixer().mixerTransform->anchoredPosition.y, -height) << "in, not pulled out";
    EXPECT_TRUE(mixer().isActivated);
    EXPECT_NE(mixer().coroDes, 0u) << "the schedule runs";
}

}  // namespace
}  // namespace ingredient_testing
