/*
 * Drives two panels from a single status value. Clicks lead to Openner, which compares the
 * requested panel with the status, updates panels and tab pictures together, and then records the
 * new status. Beside this runs a blinking highlight, started while the store lacks its key and
 * ended by a press on the glass tab.
 */
#include "ingredients/checker_popup.h"

#include "bridge/ad_show.h"
#include "platform/key_value_store.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/click_binding.h"
#include "platform/ui/image.h"
#include "platform/world.h"
#include "sound/sound_controller.h"

namespace brimmora {
namespace {

void play(const char* name) {
    if (SoundController* sound = SoundController::Instance.get()) sound->Play(name);
}

void setPicture(engine::Button* button, const engine::Sprite& sprite) {
    if (!button) return;
    if (auto* image = button->object().getComponent<engine::Image>()) image->sprite = sprite;
}

}  // namespace

const char* popupStatName(popup_stat status) {
    switch (status) {
        case popup_stat::fruit_openned:
            return "fruit_openned";
        case popup_stat::glass_openned:
            return "glass_openned";
        case popup_stat::all_close:
            return "all_close";
    }
    // Reached when an integer outside the enumerators was cast to the status type.
    return "out_of_range";
}

void checker_popup::start() {
    if (!world().store().hasKey(kCheckedKey)) {
        if (engine::Image* highlight = startColorImage.get()) {
            highlight->object().setActive(true);
            colorLerp();
        }
    }
    if (auto* fruit = f_button.get())
        engine::onClick(*fruit, *this, [](checker_popup& c) { c.Openner(open_elemet::fruit); });
    if (auto* glass = g_butoon.get()) engine::onClick(*glass, *this, &checker_popup::pressGlass);
}

// An active highlight means the glass tab has not been pressed yet. Storing the key here keeps
// start from showing the highlight again in later scenes.
void checker_popup::pressGlass() {
    engine::Image* highlight = startColorImage.get();
    if (highlight && highlight->object().activeSelf()) {
        world().store().setString(kCheckedKey, "checked");
        // The blink restarts itself from its completion handlers, so it is killed before the
        // highlight is hidden.
        engine::tween::kill(highlight->object());
        highlight->object().setActive(false);
    }
    Openner(open_elemet::glass);
}

// Sets both panels and both pictures on each call, so the panel that was open before needs no
// separate closing step.
void checker_popup::show(bool fruitShown, bool glassShown, const engine::Sprite& f,
                         const engine::Sprite& g) {
    if (engine::SceneObject* fruit = fruit_noda.get()) fruit->setActive(fruitShown);
    if (engine::SceneObject* glass = glass_noda.get()) glass->setActive(glassShown);
    setPicture(f_button.get(), f);
    setPicture(g_butoon.get(), g);
}

void checker_popup::Openner(open_elemet element) {
    // With the glass panel open, a press on fruit takes the second branch and swaps the panels in
    // one step, while a second press on glass matches neither condition and falls to the last
    // branch, which closes it. That branch fires no ad.
    if (element == open_elemet::glass && status != popup_stat::glass_openned) {
        play("p_show");
        show(false, true, f_idle, g_open);
        status = popup_stat::glass_openned;
        AdShow::AdCom();
    } else if (element == open_elemet::fruit && status != popup_stat::fruit_openned) {
        play("p_show");
        show(true, false, f_open, g_idle);
        status = popup_stat::fruit_openned;
        AdShow::AdCom();
    } else {
        play("p_hide");
        show(false, false, f_idle, g_idle);
        status = popup_stat::all_close;
    }
}

void checker_popup::colorLerp() {
    engine::Image* highlight = startColorImage.get();
    if (!highlight) return;
    // The handlers run later, when this component may be gone, so they hold a handle and test it
    // instead of capturing the raw pointer.
    engine::Handle<checker_popup> self(this);
    // Fades to alpha 0.6 in 0.4 seconds, then to 0 in another 0.4, so a full blink takes 0.8
    // seconds.
    engine::tween::color(*highlight, {1, 1, 1, kBlinkAlpha}, kBlinkHalf).onComplete([self] {
        engine::Image* h = self ? self->startColorImage.get() : nullptr;
        if (!h) return;
        engine::tween::color(*h, {1, 1, 1, 0}, kBlinkHalf).onComplete([self] {
            if (self) self->colorLerp();
        });
    });
}

}  // namespace brimmora
