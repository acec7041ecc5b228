/*
 * Scans the list in order, passing over dead handles and sources without a clip; of two equal
 * names the first wins.
 */
#include "util/my_utils.h"

namespace brimmora {

engine::AudioSource* MyUtils::GetElementAtName(
    const std::vector<engine::Handle<engine::AudioSource>>& list, const std::string& name) {
    for (const auto& handle : list) {
        engine::AudioSource* source = handle.get();
        if (source && source->clip && source->clip->name == name) return source;
    }
    return nullptr;
}

}  // namespace brimmora
