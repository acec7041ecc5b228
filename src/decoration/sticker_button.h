#pragma once
// A sticker cell's button: as glass_button, for a sticker (dialog stick_s / stick_m / stick_h).

#include "catalogue/glass_records.h"
#include "decoration/decoration_button.h"

namespace brimmora {

class sticker_button : public DecorationButton {
  public:
    sticker_button();
    Stickers* SickerInfo = nullptr;

    void Init(Stickers& inStickers);

  protected:
    bool recordLocked() const override;
    void storeLock(bool value) override;
    void reportChoice() override;
};

}  // namespace brimmora
