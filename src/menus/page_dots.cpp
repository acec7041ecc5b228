/*
 * Marks the page with the smaller horizontal offset as shown.
 */
#include "menus/page_dots.h"

#include <cmath>

namespace brimmora {

void PageDots::update() {
    if (!firstPage || !secondPage) return;
    // With x at -300 and 500 the first page wins; it also wins a tie.
    const bool second =
        std::fabs(secondPage->anchoredPosition.x) < std::fabs(firstPage->anchoredPosition.x);
    if (auto* dot = firstDot.get()) dot->color = second ? other : shown;
    if (auto* dot = secondDot.get()) dot->color = second ? shown : other;
}

}  // namespace brimmora
