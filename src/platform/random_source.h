#pragma once
// The one seedable random source of a run: same seed, same sequence, every time.

#include <cstdint>

namespace engine {

class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint64_t seed);

    // An integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // A real number in [min, max], both ends included.
    float range(float min, float max);
    // A real number in [0, 1].
    float value();

  private:
    std::uint64_t next();
    std::uint64_t state_ = 0;
};

// Static access to the running world's random source, for game code.
struct Random {
    static int range(int min, int maxExclusive);
    static float range(float min, float max);
    static float value();
};

}  // namespace engine
