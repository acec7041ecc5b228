#pragma once
// The glass list: a column headed by an entry that clears the glass, then one entry per glass
// offered with the current drink (its icon), sized to its entries and showing at most six at a
// time. Inst sets the glass picture, the clearing entry removes it.
//
// In this game the list sits beside the glass panel and works through it: an entry chooses its
// glass as that glass's cell in the panel would (so a locked one is offered for sale), and the
// clearing entry also takes the sticker off and tells the panel's buttons.

#include <cstdint>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render/sprite.h"

namespace engine {
class Image;
class RectTransform;
class Template;
}  // namespace engine

namespace brimmora {

class PopGlassHandler : public engine::Component {
  public:
    static engine::Handle<PopGlassHandler> inst;

    float HightStep = 80.55f;
    // The list's content (carries a vertical layout group).
    engine::Handle<engine::RectTransform> rect;
    engine::Handle<engine::Image> glass_Image;
    const engine::Template* clearButton = nullptr;

    // Shows the sprite on the glass picture, opaque and untinted.
    void Inst(const engine::Sprite& glass_sp);
    // The clearing entry's tap.
    void clearGlass();

    // The glass number of each entry after the clearing entry, as built.
    const std::vector<std::int32_t>& entries() const { return entries_; }

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void chooseGlass(std::int32_t number);
    std::vector<std::int32_t> entries_;
};

}  // namespace brimmora
