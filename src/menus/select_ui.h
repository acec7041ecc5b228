#pragma once
// The drink selection screen: pages of drink pictures (the templates under "Prefabs/Items/Min",
// whose list order is the drink index), the coin balance, page arrows and a back button. A tap on
// an unlocked drink plays it; a locked drink offers its unlock through the dialog: a rewarded
// video on the first page, 50 coins on the later ones (or the drink's own unlock kind).
//
// The pages and lock classes follow game/drink_pages.h: twelve cells a page; on each page the
// first three and the third three are always free (0-2, 6-8 and 12-14, 18-20); the others read
// "ItemLock_<index>" (absent or above 0: locked).

#include <string>
#include <vector>

#include "economy/drink_unlocker.h"
#include "names/template_paths.h"
#include "platform/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace brimmora {

class SelectItemButton;

class SelectUI : public DrinkUnlocker {
  public:
    // Where the pictures are: every template under this folder, in list order.
    static constexpr const char* kPicturesFolder = templates::kDrinkPictures;
    // How far apart the pages' positions are (the pages' window, a mask, is no wider, so the
    // page beside the one in view never shows), and how long a page slides.
    static constexpr float kPageOffset = 800;
    static constexpr float kSlideSeconds = 0.3f;

    engine::Handle<engine::RectTransform> itemListFrame;
    engine::Handle<engine::RectTransform> itemListFrame2;
    // The third page on, when the drinks need them.
    std::vector<engine::Handle<engine::RectTransform>> laterPages;
    // One cell per drink index; empty where a cell was left out.
    std::vector<engine::Handle<SelectItemButton>> itemButtons;
    int unlockingItemIndex = 0;
    engine::Handle<engine::Text> ScoresText;
    engine::Handle<engine::Button> ButtonLeft;
    engine::Handle<engine::Button> ButtonRight;
    engine::Handle<engine::Button> Back;

    // Unlocks a drink for good: stores 0 under its key, hides its overlay, and its next tap plays.
    void UnlockItem(int itemIndex) override;
    // Builds every page (run once, when the screen starts).
    void InitItemsLayer();

    // The frame of page `page` (0: itemListFrame, 1: itemListFrame2, then laterPages); null when
    // the scene has none.
    engine::RectTransform* pageFrame(int page) const;
    // The pages the screen has places for: the two named frames and laterPages.
    int pageFrameCount() const;
    // The page in view.
    int shownPage() const { return shownPage_; }

    // The key of a drink's lock state.
    static std::string lockKey(int index);
    // Whether a lockable drink is locked by its stored value (absent, above 0 or not an integer:
    // locked; a value that is not an integer is logged).
    bool storedLocked(int index) const;
    // The drink index of a picture template: the number of a name "Min_N" (up to three digits),
    // otherwise its position in the list.
    static int pictureIndex(const std::string& name, int position);

  protected:
    void start() override;
    void update() override;

  private:
    void attachPlay(SelectItemButton& cell, int index);
    void playDrink(int index);
    void offerVideo(int index);
    void offerCoins(int index);
    void showPage(int page);
    // The pages the drinks fill (at least one), and the arrows that lead to the others.
    int pagesInUse() const;
    void showArrows();
    void goBack();
    // The dialog of the run: an unlock offer for a drink (by video; or by coins, the purchase
    // when affordable, else the free-coins offer), whether it is open, close.
    void openOffer(int index, bool byVideo, bool affordable);
    static bool dialogOpen();
    static void closeDialog();

    int shownPage_ = 0;
};

}  // namespace brimmora
