#include "platform/random_source.h"

#include "platform/world.h"

namespace engine {

void RandomSource::setSeed(std::uint64_t seed) {
    state_ = seed;
}

// splitmix64: small, fast, and the same on every platform.
std::uint64_t RandomSource::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int RandomSource::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do r = next();
    while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float RandomSource::value() {
    // 24 random bits over 2^24 - 1 so both 0 and 1 can come out.
    return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomSource::range(float min, float max) {
    return min + (max - min) * value();
}

int Random::range(int min, int maxExclusive) {
    return World::current().random().range(min, maxExclusive);
}
float Random::range(float min, float max) {
    return World::current().random().range(min, max);
}
float Random::value() {
    return World::current().random().value();
}

}  // namespace engine
