// The engine's own cost per frame: ticking components, resuming timed sequences.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/headless/headless_app.h"

using namespace engine;

namespace {

class Spinner : public Component {
  protected:
    void update() override { object().setLocalRotation(object().localRotation() + 1); }
    void fixedUpdate() override {
        object().setLocalPosition(object().localPosition() + Vec3{0.001f, 0});
    }
};

class Waiter : public Component {
  protected:
    void start() override { startRoutine(loop()); }

  private:
    Routine loop() {
        for (;;) {
            co_await nextFrame();
            co_await waitSeconds(0.05);
        }
    }
};

void BM_FrameWithComponents(benchmark::State& state) {
    HeadlessApp app;
    auto count = static_cast<int>(state.range(0));
    app.world().registerScene("Main", [count](World& w) {
        for (int i = 0; i < count; ++i) {
            auto& o = w.createObject("o" + std::to_string(i));
            o.addComponent<Spinner>();
            o.addComponent<Waiter>();
        }
    });
    app.start();
    for (auto _ : state) app.step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithComponents)->Arg(10)->Arg(100)->Arg(1000);

// Finding every component of a type and an object by name, as scene code does every frame (the
// drink, the floating things), in a scene of `count` objects of which one in ten has a Waiter.
void BM_FindAllAndByName(benchmark::State& state) {
    HeadlessApp app;
    auto count = static_cast<int>(state.range(0));
    app.world().registerScene("Main", [count](World& w) {
        for (int i = 0; i < count; ++i) {
            auto& o = w.createObject("o" + std::to_string(i));
            o.addComponent<Spinner>();
            if (i % 10 == 0) o.addComponent<Waiter>();
        }
    });
    app.start();
    const std::string last = "o" + std::to_string(count - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(app.world().findAll<Waiter>());
        benchmark::DoNotOptimize(app.world().findObject(last));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FindAllAndByName)->Arg(100)->Arg(1000);

// The first component of a type when it sits on the scene's first object (the drink a floating
// thing looks up): the walk ends there, whatever the scene's size.
void BM_FindFirstNearTheStart(benchmark::State& state) {
    HeadlessApp app;
    auto count = static_cast<int>(state.range(0));
    app.world().registerScene("Main", [count](World& w) {
        w.createObject("first").addComponent<Waiter>();
        for (int i = 1; i < count; ++i) w.createObject("o" + std::to_string(i));
    });
    app.start();
    for (auto _ : state) benchmark::DoNotOptimize(app.world().findFirst<Waiter>());
}
BENCHMARK(BM_FindFirstNearTheStart)->Arg(100)->Arg(1000);

}  // namespace
