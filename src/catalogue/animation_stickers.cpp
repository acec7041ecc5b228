/*
 * Shows a sticker's first picture, then lets a routine change it at random.
 */
#include "catalogue/animation_stickers.h"

#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "util/my_utils.h"

namespace brimmora {

void animationStickers::InitializeANimation(const std::vector<engine::Sprite>& InSpList) {
    auto* image = object().getComponent<engine::Image>();
    if (image && !InSpList.empty() && InSpList.front()) image->sprite = InSpList.front();
    // Ends an earlier loop, so two never change the same image.
    stopAllRoutines();
    if (InSpList.size() >= 2) startRoutine(coroSP(InSpList));
}

// The list is taken by value because the routine outlives the caller's reference.
engine::Routine animationStickers::coroSP(std::vector<engine::Sprite> InSp) {
    for (;;) {
        co_await engine::waitSeconds(kPictureSeconds);
        auto* image = object().getComponent<engine::Image>();
        if (!image) continue;
        // A draw among the pictures not shown now, so every step is seen to change.
        std::vector<engine::Sprite> others;
        // Empty sprites are left out. With two different pictures one candidate remains, so they
        // simply alternate; a picture listed twice is drawn twice as often.
        for (const engine::Sprite& s : InSp)
            if (s && s != image->sprite) others.push_back(s);
        if (const engine::Sprite* next = MyUtils::RandomElement(others)) image->sprite = *next;
    }
}

}  // namespace brimmora
