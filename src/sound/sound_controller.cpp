/*
 * A controller that awakes while Instance is empty publishes itself there, and its sources are
 * added on demand by init(), which start(), Play(), Stop() and both forms of isMute() call first.
 * The mute state passes from the store, or from the caller, through muteUpdate() to the sources.
 */
#include "sound/sound_controller.h"

#include "platform/key_value_store.h"
#include "platform/scene_object.h"
#include "platform/static_reset.h"
#include "platform/world.h"
#include "sound/mute_state.h"
#include "sound/stored_bool.h"
#include "util/my_utils.h"

namespace brimmora {

engine::Handle<SoundController> SoundController::Instance;
namespace {
engine::StaticReset resetInstance([] { SoundController::Instance.reset(); });
}  // namespace

void SoundController::awake() {
    if (Instance && Instance.get() != this) {
        world().destroy(object());
        return;
    }
    // Published when created, so components starting in the same frame already reach it.
    Instance = this;
    world().keepAcrossLoads(object());
}

void SoundController::start() {
    // destroy() in awake() takes effect at the end of the frame, so a duplicate may still get here
    // and must not add sources.
    if (Instance.get() == this) init();
}

void SoundController::onDestroy() {
    // A duplicate being destroyed must leave the handle to the controller in use alone.
    if (Instance.get() == this) Instance.reset();
}

void SoundController::init() {
    if (initialized_) return;
    // Set before the work because isMute() below calls init() again; set afterwards, the two would
    // recurse without end.
    initialized_ = true;
    for (const auto& c : clip) {
        // Empty clips get no source, so positions in src can differ from those in clip; lookups go
        // by name.
        if (!c) continue;
        auto& source = object().addComponent<engine::AudioSource>(c);
        src.emplace_back(&source);
    }
    isMute();
}

void SoundController::Play(const std::string& name, bool isloop) {
    init();
    if (auto* source = MyUtils::GetElementAtName(src, name)) {
        source->setLoop(isloop);
        source->play();
    }
}

void SoundController::Stop(const std::string& name) {
    init();
    if (auto* source = MyUtils::GetElementAtName(src, name)) source->stop();
}

void SoundController::AllStop() {
    for (auto& source : src)
        if (source && source->isPlaying()) source->stop();
}

bool SoundController::isMute() {
    init();
    bool muted = readStoredMute().value_or(false);
    muteUpdate(muted);
    return muted;
}

void SoundController::isMute(bool value) {
    init();
    muteUpdate(value);
    world().store().setString(kMuteKey, storedBoolText(value));
}

void SoundController::muteUpdate(bool isMute) {
    for (auto& source : src)
        if (source) source->setMute(isMute);
}

}  // namespace brimmora
