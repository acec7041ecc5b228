#pragma once
// The glass and sticker records the catalogue (Fruits) holds, and the per-drink glass numbers.
// Placeholder shapes: the decoration subsystem gives these their fields and behaviour; the
// catalogue only stores them in lists, so any complete type works here.

#include <cstdint>
#include <vector>

namespace brimmora {

namespace GlobalStatsLib {
// One glass of the catalogue.
struct Glasses {};
// One sticker of the catalogue.
struct Stickers {};
}  // namespace GlobalStatsLib

using GlobalStatsLib::Glasses;
using GlobalStatsLib::Stickers;

// The numbers of the glasses offered with one drink.
struct numericListFromGlass {
    std::vector<std::int32_t> numeric_glass;
};

}  // namespace brimmora
