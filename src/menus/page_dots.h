#pragma once
// The page marks under the selection screen's pages: the mark of the page in view is full, the
// other faint. The page in view is the one whose frame is nearer the window's middle.

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace brimmora {

class PageDots : public engine::Component {
  public:
    engine::Handle<engine::RectTransform> firstPage;
    engine::Handle<engine::RectTransform> secondPage;
    engine::Handle<engine::Image> firstDot;
    engine::Handle<engine::Image> secondDot;
    engine::Color shown{0.98f, 0.6f, 0.2f, 1};
    engine::Color other{1, 0.95f, 0.88f, 0.5f};

  protected:
    void update() override;
};

}  // namespace brimmora
