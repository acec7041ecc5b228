/*
 * Runs the start screen: the play button leads to the drink selection, Escape asks the device to
 * quit, and two labels are put into Russian on a Russian system.
 */
#include "economy/start_ui.h"

#include "names/scene_names.h"
#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/ui/click_binding.h"
#include "platform/world.h"
#include "sound/sound_controller.h"

namespace brimmora {
namespace {

// The text control on a button's object or, for a labelled button, on its children.
engine::Text* labelOf(engine::SceneObject& object) {
    // The object's own text wins; otherwise the children are searched depth first, in order, and
    // null means there is no text anywhere below.
    if (auto* text = object.getComponent<engine::Text>()) return text;
    for (const auto& child : object.children())
        if (auto* text = labelOf(*child)) return text;
    return nullptr;
}

}  // namespace

void StartUI::start() {
    if (auto* play = playButton.get())
        engine::onClick(*play, *this, [](StartUI& ui) {
            if (auto* sound = SoundController::Instance.get()) sound->Play("click");
            ui.world().loadScene(scenes::kSelect);
        });
    // In any other language both labels keep the text the scene gave them.
    if (world().device().systemLanguage == "Russian") {
        if (auto* licence = LicenseButton.get())
            if (auto* label = labelOf(licence->object())) label->text = kLicenseRussian;
        if (auto* policy = PoliceText.get()) policy->text = kPolicyRussian;
    }
}

void StartUI::update() {
    if (world().input().keyDown(engine::Key::Escape)) world().device().quitRequested = true;
}

}  // namespace brimmora
