#pragma once
// The picture side of a placed sticker (on the sticker template, beside a UI image). When placed
// it shows the first of the sticker's pictures; a sticker with several keeps changing to another
// of them, picked at random, every 0.7 s for as long as it exists.

#include <vector>

#include "platform/component.h"
#include "platform/render/sprite.h"

namespace brimmora {

class animationStickers : public engine::Component {
  public:
    // Seconds each picture stays.
    static constexpr double kPictureSeconds = 0.7;

    // Called once by Stickers::InstObj right after placing the sticker.
    void InitializeANimation(const std::vector<engine::Sprite>& InSpList);

    // The sequence: wait 0.7 s, then show a random picture of the list other than the one shown,
    // without end. Started by InitializeANimation when the list holds two or more pictures.
    engine::Routine coroSP(std::vector<engine::Sprite> InSp);
};

}  // namespace brimmora
