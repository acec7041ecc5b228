#include "app/content/content.h"
#include "game/coin_feedback.h"
#include "ingredients/mixer_handler.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace brimmora::content {
namespace {

// Above the display and the side panels (the blender's payouts rise over its panel), below the
// dialog.
constexpr int kCoinFeedbackOrder = 10;

}  // namespace

CoinFeedback& addCoinFeedback(engine::World& w, const char* counterIcon) {
    engine::SceneObject& root = w.createObject("CoinFeedback");
    root.addComponent<engine::Canvas>().sortingOrder = kCoinFeedbackOrder;
    root.addComponent<engine::RectTransform>();
    auto& feedback = root.addComponent<CoinFeedback>();
    if (engine::SceneObject* icon = w.findObject(counterIcon)) feedback.counterIcon = *icon;
    if (engine::SceneObject* text = w.findObject("ScoresText")) feedback.counterText = *text;
    if (MixerHandler* blender = w.findFirst<MixerHandler>())
        feedback.blenderPanel = blender->mixerTransform;
    return feedback;
}

}  // namespace brimmora::content
