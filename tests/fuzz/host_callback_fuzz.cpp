// The host's callbacks to the receiver: callMsg, callFail and callChannel with any text, in any
// order, with and without waiting handlers. Nothing may crash, hang or leak, and the receiver's
// rules must hold: an answer calls its waiting handler at most once, and a handler that was called
// no longer waits.
//
// Input: messages separated by a 0xFF byte; the first byte of each picks the callback (and whether
// a handler is registered first), the rest is its text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/client_ide.h"
#include "bridge/client_ide_message.h"
#include "bridge/client_ide_system.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/recording_host.h"
#include "platform/log.h"

namespace {

struct Harness {
    Harness() {
        engine::Log::setStderrLevel(engine::LogLevel::Error);
        app = std::make_unique<engine::HeadlessApp>();
        receiver = &app->world()
                        .createObject("ClientIdeObject")
                        .addComponent<brimmora::ClientIdeMessage>();
    }
    std::unique_ptr<engine::HeadlessApp> app;
    brimmora::ClientIdeMessage* receiver = nullptr;
};

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    auto& receiver = *harness.receiver;
    engine::RecordingHost::of(harness.app->world()).clear();
    receiver.Action = nullptr;
    receiver.ActionCh = nullptr;

    int videoCalls = 0;
    int channelCalls = 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        std::size_t end = input.find('\xff');
        std::string_view message = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
        if (message.empty()) continue;

        const auto op = static_cast<std::uint8_t>(message.front());
        const std::string text(message.substr(1));
        if (op & 0x10) {
            videoCalls = 0;
            brimmora::ClientIdeSystem::Control(brimmora::ClientIde::Video, "coins", true,
                                               [&videoCalls](bool) { ++videoCalls; });
        }
        if (op & 0x20) {
            channelCalls = 0;
            brimmora::ClientIdeSystem::Control(
                brimmora::ClientIde::ChannelInfo,
                [&channelCalls](brimmora::ChannelObj) { ++channelCalls; });
        }
        const bool throughHost = op & 0x40;
        const char* method = (op & 3) == 0 ? "callMsg" : (op & 3) == 1 ? "callFail" : "callChannel";
        if (throughHost) {
            harness.app->world().postMessage("ClientIdeObject", method, text);
            harness.app->step();
        } else if ((op & 3) == 0) {
            receiver.callMsg(text);
        } else if ((op & 3) == 1) {
            receiver.callFail(text);
        } else {
            receiver.callChannel(text);
        }
        check(videoCalls <= 1 && channelCalls <= 1);
        if (videoCalls == 1) check(!receiver.Action);
        if (channelCalls == 1) check(!receiver.ActionCh);
    }
    // Handlers capture locals of this run: none may outlive it.
    receiver.Action = nullptr;
    receiver.ActionCh = nullptr;
    return 0;
}
