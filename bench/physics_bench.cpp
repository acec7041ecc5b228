#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/physics/physics_world.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A glass the size of the view with ten mixed floaters, the phone tilting back and forth so
// nothing settles into sleep.
struct SloshingGlass {
    PhysicsWorld world;
    std::vector<BodyId> bodies;
    int tick = 0;

    SloshingGlass() {
        BodyId glass = world.createBody({.type = BodyType::Static});
        // Clockwise, so the one-sided walls face inwards.
        const std::array<Vec2, 4> walls{
            {{2.5f, 4.5f}, {2.5f, -4.5f}, {-2.5f, -4.5f}, {-2.5f, 4.5f}}};
        world.addChain(glass, walls, true);
        for (int i = 0; i < 10; ++i) {
            BodyId body =
                world.createBody({.position = {-1.8f + 0.4f * float(i), -3.0f + 0.6f * float(i)},
                                  .angle = 0.3f * float(i)});
            if (i % 2) {
                world.addCircle(body, {}, 0.3f);
            } else {
                world.addBox(body, {0.35f, 0.2f});
            }
            bodies.push_back(body);
        }
    }

    void advance() {
        world.setGravity(rotate({0, -9.81f}, 35 * std::sin(float(tick) * kDt * 3)));
        world.step(kDt);
        ++tick;
    }
};

void BM_StepTenBodiesInChainWalledGlass(benchmark::State& state) {
    SloshingGlass glass;
    for (int i = 0; i < 120; ++i) glass.advance();  // start from bodies in contact, not falling
    for (auto _ : state) glass.advance();
    benchmark::DoNotOptimize(glass.world.position(glass.bodies.front()));
}
BENCHMARK(BM_StepTenBodiesInChainWalledGlass);

// The per-tick buoyancy query for every floater against a tilted surface.
void BM_SubmergedTenBodies(benchmark::State& state) {
    SloshingGlass glass;
    for (int i = 0; i < 120; ++i) glass.advance();
    const Vec2 up = rotate({0, 1}, 20);
    for (auto _ : state) {
        float area = 0;
        for (BodyId body : glass.bodies) area += glass.world.submerged(body, {0, -2}, up).area;
        benchmark::DoNotOptimize(area);
    }
}
BENCHMARK(BM_SubmergedTenBodies);

}  // namespace
}  // namespace engine
