#include "camera/web_camera.h"

#include <optional>

#include "camera/upright_placement.h"
#include "localization/notice_texts.h"
#include "platform/camera/cameras.h"
#include "platform/host/host.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/static_reset.h"
#include "platform/world.h"
#include "util/native_featues.h"

namespace brimmora {

namespace {

std::unique_ptr<engine::Subject<bool>>& isPlayingSubject() {
    static std::unique_ptr<engine::Subject<bool>> subject;
    return subject;
}

engine::StaticReset resetIsPlaying([] { isPlayingSubject().reset(); });

// A camera that cannot start says so: without it the button would do nothing visible.
enum class NoPicture { Refused, Missing };

void toast(NoPicture why) {
    const char* text =
        why == NoPicture::Refused ? "Camera access was not allowed" : "No camera found";
    if (auto* native = NativeFeatues::inst.get()) native->ShowLongToast(noticeInLanguage(text));
}

}  // namespace

engine::Subject<bool>& WebCamera::IsPlaying() {
    auto& s = isPlayingSubject();
    if (!s) s = std::make_unique<engine::Subject<bool>>(false);
    return *s;
}

void WebCamera::awake() {
    raw = object().getComponent<engine::RawImage>();
    ratio = object().getComponent<engine::AspectRatioFitter>();
    rect = object().getComponent<engine::RectTransform>();
}

void WebCamera::PlayStop() {
    if (cameraTexture && cameraTexture->isPlaying())
        Stop();
    else
        Play();
}

void WebCamera::Play() {
    // One start at a time: a Play while another still waits for its answer replaces it, so two
    // sequences never both start a camera on the same grant.
    if (sequence_) stopRoutine(sequence_);
    sequence_ = startRoutine(StartSequence());
}

void WebCamera::Stop() {
    if (sequence_) stopRoutine(sequence_);
    sequence_ = 0;
    if (cameraTexture) cameraTexture->stop();
    published_ = false;
    IsPlaying().onNext(false);
    if (auto* r = raw.get()) r->texture.clear();
}

void WebCamera::RequestPermission() {
    engine::Handle<WebCamera> self(this);
    engine::Host::of(world()).requestPermission(
        "CAMERA",
        [self] {
            if (self) self->cameraPermission.onNext(true);
        },
        [self] {
            if (self) self->cameraPermission.onNext(false);
        });
}

engine::Routine WebCamera::StartSequence() {
    bool permitted = false;
    engine::takeCurrent(cameraPermission, [&](bool v) { permitted = v; });
    if (!permitted) {
        std::optional<bool> answer;
        engine::Subscription next =
            engine::takeNext<bool>(cameraPermission, [&answer](const bool& v) { answer = v; });
        RequestPermission();
        co_await engine::waitUntil([&answer] { return answer.has_value(); });
        // A refusal ends here; a later Play asks again.
        if (!*answer) {
            toast(NoPicture::Refused);
            co_return;
        }
    }

    // The first camera of the wanted facing, in the platform's order. Starting every match
    // would leave all but the last running with nothing to stop them.
    engine::Cameras& cameras = engine::Cameras::of(world());
    const bool front = IsFrontFacing.value();
    std::shared_ptr<engine::CameraTexture> started;
    for (const engine::CameraDevice& device : cameras.devices()) {
        if (device.isFrontFacing != front) continue;
        if (cameraTexture && cameraTexture->isPlaying()) cameraTexture->stop();
        cameraTexture = cameras.createTexture(device.name);
        cameraTexture->play();
        if (!cameraTexture->isPlaying()) {  // logged by the texture
            toast(NoPicture::Missing);
            co_return;
        }
        if (auto* r = raw.get()) r->texture = cameraTexture->textureName();
        started = cameraTexture;
        break;
    }
    if (!started) {
        toast(NoPicture::Missing);
        co_return;
    }

    co_await engine::nextFrame();
    sequence_ = 0;
    if (!started->isPlaying()) {
        // Failed in between (logged by the texture): back to stopped.
        Stop();
        co_return;
    }
    published_ = true;
    IsPlaying().onNext(true);
    engine::Log::info(started->videoVerticallyMirrored() ? "True" : "False");
    placeUpright(*started, rect ? &rect->object() : nullptr, raw.get(), ratio.get());
}

void WebCamera::update() {
    // A camera that stopped by itself (unplugged, failed) leaves the screen as a Stop would.
    if (published_ && cameraTexture && !cameraTexture->isPlaying()) Stop();
}

void WebCamera::onDisable() {
    if (cameraTexture) Stop();
}

}  // namespace brimmora
