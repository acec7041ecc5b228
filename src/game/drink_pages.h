#pragma once
// How the drinks sit on the selection screen: twelve a page in index order, as many pages as the
// catalogue needs (each with its page mark; the arrows step through all of them), up to
// kMaxPages. The catalogue leaves out the drinks beyond that capacity, with an error, instead of
// letting their cells overlap others. On every page the first three and the third three cells
// are always free; the others are locked until unlocked, by a rewarded video on the first page
// and by coins on the later ones, unless a drink names its own unlock kind.

#include "economy/global_stats.h"

namespace brimmora::drink_pages {

inline constexpr int kPerPage = 12;
inline constexpr int kMaxPages = 8;
// The most drinks the selection shows.
inline constexpr int kCapacity = kPerPage * kMaxPages;

// The pages `drinks` drinks take; a screen without drinks still has its first page.
constexpr int pageCount(int drinks) {
    return drinks <= kPerPage ? 1 : (drinks + kPerPage - 1) / kPerPage;
}
constexpr int pageOf(int index) {
    return index / kPerPage;
}
// The cell's place on its page, 0 to kPerPage - 1.
constexpr int slotOf(int index) {
    return index % kPerPage;
}
constexpr bool alwaysFree(int index) {
    const int slot = slotOf(index);
    return slot < 3 || (slot >= 6 && slot <= 8);
}
// The unlock kind the page rule gives a drink.
constexpr coctailType pageUnlockKind(int index) {
    if (alwaysFree(index)) return coctailType::free;
    return pageOf(index) == 0 ? coctailType::ads : coctailType::coins;
}

}  // namespace brimmora::drink_pages
