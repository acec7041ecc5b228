/*
 * Each frame, recolours the marks after finding the page nearest x = 0.
 */
#include "economy/page_dots.h"

#include <cmath>

namespace brimmora {

void PageDots::update() {
    // The nearest frame; on a tie the earlier page.
    std::size_t inView = pages.size();
    float nearest = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const engine::RectTransform* frame = pages[p].get();
        // One missing frame leaves all marks unchanged.
        if (!frame) return;
        const float distance = std::fabs(frame->anchoredPosition.x);
        // The first page is taken unconditionally; offsets -300, 100, -100 pick index 1.
        if (inView == pages.size() || distance < nearest) {
            inView = p;
            nearest = distance;
        }
    }
    for (std::size_t d = 0; d < dots.size(); ++d)
        if (auto* dot = dots[d].get()) dot->color = d == inView ? shown : other;
}

}  // namespace brimmora
