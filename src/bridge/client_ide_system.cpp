/*
 * Turns every overload of Control into one text command to the host. Plain and video commands pass
 * through IS_HOST_CLIENT and channel queries through IS_HOST_CLIENT_CHANNEL; both log, store the
 * handler in the receiver where one is needed, and finish in ClientCell. The returned bool tells
 * only whether the call went out. The answer itself arrives as a host message at ClientIdeMessage,
 * which runs the stored handler.
 */
#include "bridge/client_ide_system.h"

#include "bridge/client_ide.h"
#include "bridge/client_ide_message.h"
#include "platform/host/host.h"
#include "platform/log.h"
#include "platform/world.h"

namespace brimmora {
namespace {

// The prefix is added before IS_HOST_CLIENT compares names, so a test command is matched there in
// its prefixed form: "Abc" with the flag set is sent and compared as "TestAbc".
std::string withTest(const std::string& name, bool test) {
    return test ? "Test" + name : name;
}

void logCommand(const char* colour, const std::string& name, const std::string& parameter) {
    engine::Log::info(std::string("<color=") + colour + "> ============== Cell: " + name +
                      " , parame: " + parameter + " ============ </color>");
}

// The scene search is the fallback for when Instance is empty. On null the error is already
// logged, and the caller must give up the send.
ClientIdeMessage* findReceiver(const std::string& name) {
    ClientIdeMessage* receiver = ClientIdeMessage::Instance.get();
    if (!receiver) receiver = engine::World::current().findFirst<ClientIdeMessage>();
    if (!receiver)
        engine::Log::error("ClientIdeSystem: no receiver '" +
                           std::string(ClientIdeMessage::kObjectName) +
                           "' in the scene for the answer to " + name + "; not sent");
    return receiver;
}

}  // namespace

bool ClientIdeSystem::Control(const std::string& name) {
    return IS_HOST_CLIENT(name, "", nullptr);
}

bool ClientIdeSystem::Control(const std::string& name, const std::string& parameter) {
    return IS_HOST_CLIENT(name, parameter, nullptr);
}

bool ClientIdeSystem::ControlTest(const std::string& name, const std::string& parameter,
                                  bool test) {
    return IS_HOST_CLIENT(withTest(name, test), parameter, nullptr);
}

bool ClientIdeSystem::Control(const std::string& name, const std::string& parameter,
                              VideoHandler callback) {
    return IS_HOST_CLIENT(name, parameter, std::move(callback));
}

bool ClientIdeSystem::Control(const std::string& name, const std::string& parameter, bool test,
                              VideoHandler callback) {
    return IS_HOST_CLIENT(withTest(name, test), parameter, std::move(callback));
}

bool ClientIdeSystem::Control(const std::string& name, ChannelHandler callback) {
    return IS_HOST_CLIENT_CHANNEL(name, "", std::move(callback));
}

bool ClientIdeSystem::Control(const std::string& name, const std::string& parameter,
                              ChannelHandler callback) {
    return IS_HOST_CLIENT_CHANNEL(name, parameter, std::move(callback));
}

bool ClientIdeSystem::IS_HOST_CLIENT(const std::string& name, const std::string& parameter,
                                     VideoHandler callback) {
    logCommand("#005aff", name, parameter);
    // Only these two names use the callback. With any other name it is dropped here without being
    // called, and no receiver is needed.
    if (name == ClientIde::Video || name == ClientIde::TestVideo) {
        auto* receiver = findReceiver(name);
        if (!receiver) return false;
        // There is one slot, so this replaces a video handler still waiting, which then never
        // runs; a null callback empties the slot. It is filled before the call so that an answer
        // given during the call already finds it.
        receiver->Action = std::move(callback);
    }
    return ClientCell(name, parameter);
}

bool ClientIdeSystem::IS_HOST_CLIENT_CHANNEL(const std::string& name, const std::string& parameter,
                                             ChannelHandler callback) {
    logCommand("#fbff00", name, parameter);
    auto* receiver = findReceiver(name);
    if (!receiver) return false;
    // Unlike the video path, this stores the handler whatever the command's name is, again ahead
    // of the send.
    receiver->ActionCh = std::move(callback);
    return ClientCell(name, parameter);
}

bool ClientIdeSystem::ClientCell(const std::string& name, const std::string& parameter) {
    engine::HostCallResult result =
        engine::Host::of(engine::World::current()).call(name, parameter);
    if (!result)
        engine::Log::error("ClientIdeSystem: host call " + name + " failed: " + result.error);
    return result.ok();
}

}  // namespace brimmora
