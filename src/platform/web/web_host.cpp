/*
 * Sends the CAMERA request to the browser's prompt and leaves other permissions to DesktopHost.
 * requestPermission clears the page's old answer and opens the prompt; update polls once a frame
 * and hands the answer to answerPermission a single time.
 */
#include "platform/web/web_host.h"

#include <emscripten.h>

#include <string>
#include <utility>

#include "platform/log.h"

namespace engine {

namespace {

// clang-format off
EM_JS(void, webAskCamera, (), {
    Module.brimmora.permissionAnswer = null;
    Module.brimmora.askCamera();
});
// 1 granted, 0 refused, -1 not answered yet.
EM_JS(int, webCameraAnswer, (), {
    var a = Module.brimmora.permissionAnswer;
    if (a === null) return -1;
    Module.brimmora.permissionAnswer = null;
    return a ? 1 : 0;
});
// clang-format on

}  // namespace

void WebHost::requestPermission(const std::string& permission) {
    if (permission != "CAMERA") {
        DesktopHost::requestPermission(permission);
        return;
    }
    Log::info("host: asking the browser for the camera");
    asking_ = permission;
    webAskCamera();
}

void WebHost::update(float unscaledSeconds) {
    DesktopHost::update(unscaledSeconds);
    if (asking_.empty()) return;
    const int answer = webCameraAnswer();
    if (answer < 0) return;
    Log::info(std::string("host: camera ") + (answer ? "allowed" : "refused") + " by the player");
    // asking_ is emptied before the call, so a request made while the answer is handled is not
    // wiped afterwards.
    answerPermission(std::exchange(asking_, {}), answer == 1);
}

}  // namespace engine
