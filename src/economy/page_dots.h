#pragma once
// The page marks under the selection screen's pages, one a page: the mark of the page in view is
// full, the others faint. The page in view is the one whose frame is nearest the window's middle.

#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace brimmora {

class PageDots : public engine::Component {
  public:
    // The page frames in order, and their marks.
    std::vector<engine::Handle<engine::RectTransform>> pages;
    std::vector<engine::Handle<engine::Image>> dots;
    engine::Color shown{0.98f, 0.6f, 0.2f, 1};
    engine::Color other{1, 0.95f, 0.88f, 0.5f};

  protected:
    void update() override;
};

}  // namespace brimmora
