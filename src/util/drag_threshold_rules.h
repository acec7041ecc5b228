#pragma once
// The drag threshold of the UI's event system scaled to the screen: once, on its first frame, a
// threshold component applies the rule it is set to.
//   typeOne    the larger of the current threshold t and (int)(dpi * t / 160), on the world's
//              event system: a dense phone screen gets a proportionally longer threshold, a
//              desktop keeps its own;
//   typeTwo    dragTH = baseTH * (int)dpi / basePPI (integer division; 0 when basePPI is 0),
//              stored, and applied to the event system on the component's own object if any;
//   typeThree  (int)(myCanvas's scale factor * baseTH), on the event system of its own object.
// FragThresholdUtil and DragThresholdUtil behave alike; only baseTH's default differs.

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/canvas.h"

namespace brimmora {

enum class typeOfScrollRectFixed : int { typeOne = 0, typeTwo = 1, typeThree = 2 };

// The rules as numbers (dpi as the device reports it, possibly 0).
int thresholdTypeOne(int current, float dpi);
int thresholdTypeTwo(int baseTH, float dpi, int basePPI);
int thresholdTypeThree(float scaleFactor, int baseTH);

class DragThresholdRule : public engine::Component {
  public:
    typeOfScrollRectFixed ActualTypeScrollRectFix = typeOfScrollRectFixed::typeOne;
    engine::Handle<engine::Canvas> myCanvas;
    int baseTH;
    int basePPI = 210;
    int dragTH = 0;

  protected:
    explicit DragThresholdRule(int defaultBase) : baseTH(defaultBase) {}
    void start() override;
};

}  // namespace brimmora
