#pragma once
// A glass cell's button: the glass's picture, its price and lock marker, and a selection marker
// shown while its glass is on the drink. A tap chooses the glass when unlocked, otherwise offers
// it for sale (dialog glass_s / glass_m / glass_h) or, when the balance is short, free coins.

#include "catalogue/glass_records.h"
#include "decoration/decoration_button.h"

namespace brimmora {

class glass_button : public DecorationButton {
  public:
    glass_button();
    // The record of this button (in the catalogue's list).
    Glasses* GlassInfo = nullptr;

    // Binds the button to its record; called once by the panel right after creating the cell.
    void Init(Glasses& inGlasses);
    // The tap (also performed by the panel when it starts, on the glass numbered 1).
    void Click() { tap(); }

  protected:
    bool recordLocked() const override;
    void storeLock(bool value) override;
    void reportChoice() override;
};

}  // namespace brimmora
