#pragma once
// Small lookups kept with the sounds: a source by its clip's name, and a random element.

#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/handle.h"
#include "platform/random_source.h"

namespace brimmora {

class MyUtils {
  public:
    MyUtils() = delete;

    // The first live source of the list whose clip's name equals `name` (case-sensitive), or none.
    static engine::AudioSource* GetElementAtName(
        const std::vector<engine::Handle<engine::AudioSource>>& list, const std::string& name);

    // An element at a uniformly random index (from the run's random source), or nullptr when the
    // collection is empty.
    template <class Collection>
    static auto RandomElement(Collection& collection) -> decltype(&*std::begin(collection)) {
        auto count = std::size(collection);
        if (count == 0) return nullptr;
        auto index = engine::Random::range(0, static_cast<int>(count));
        return &*std::next(std::begin(collection), index);
    }
};

}  // namespace brimmora
