#pragma once
// The sender of channel commands. Every command is one host method called with one text argument;
// a video command registers the handler of its result with the receiver, a channel-information
// command the handler of the channel information. Each operation returns false when the command did
// not reach the host (no host, a method the host does not offer, or no receiver for its handler);
// the failure is logged and a handler registered by the same operation stays waiting.

#include <concepts>
#include <functional>
#include <string>

#include "bridge/channel_obj.h"

namespace brimmora {

using VideoHandler = std::function<void(bool)>;
using ChannelHandler = std::function<void(ChannelObj)>;

class ClientIdeSystem {
  public:
    ClientIdeSystem() = delete;

    static bool Control(const std::string& name);
    static bool Control(const std::string& name, const std::string& parameter);
    // With `test` set the command goes out as "Test" + name. (Only a real bool selects these
    // forms, so neither a text literal nor a handler ever turns into a test flag.)
    static bool Control(const std::string& name, std::same_as<bool> auto test) {
        return ControlTest(name, std::string(), test);
    }
    static bool Control(const std::string& name, const std::string& parameter,
                        std::same_as<bool> auto test) {
        return ControlTest(name, parameter, test);
    }
    static bool Control(const std::string& name, const std::string& parameter,
                        VideoHandler callback);
    static bool Control(const std::string& name, const std::string& parameter, bool test,
                        VideoHandler callback);
    static bool Control(const std::string& name, ChannelHandler callback);
    static bool Control(const std::string& name, const std::string& parameter,
                        ChannelHandler callback);

    // Logs, registers `callback` as the waiting video handler when the command is a video, sends.
    static bool IS_HOST_CLIENT(const std::string& name, const std::string& parameter,
                               VideoHandler callback);
    // Logs, registers `callback` as the waiting channel handler, sends.
    static bool IS_HOST_CLIENT_CHANNEL(const std::string& name, const std::string& parameter,
                                       ChannelHandler callback);
    // Calls the host activity's method `name` with the one argument `parameter`.
    static bool ClientCell(const std::string& name, const std::string& parameter);

  private:
    static bool ControlTest(const std::string& name, const std::string& parameter, bool test);
};

}  // namespace brimmora
