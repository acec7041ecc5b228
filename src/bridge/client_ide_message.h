#pragma once
// The receiver of the host's callbacks, on the scene object named "ClientIdeObject". It keeps the
// last channel information and at most one waiting handler of each kind: a video result (Action)
// and the channel information (ActionCh). An answer calls its waiting handler once and clears it;
// nothing times out. The first receiver survives scene loads; a later one destroys itself.

#include <string>
#include <string_view>

#include "bridge/channel_obj.h"
#include "bridge/client_ide_system.h"
#include "platform/component.h"
#include "platform/handle.h"

namespace brimmora {

class ClientIdeMessage : public engine::Component {
  public:
    // The receiver of the run.
    static engine::Handle<ClientIdeMessage> Instance;
    // The scene object name the host addresses.
    static constexpr std::string_view kObjectName = "ClientIdeObject";

    // The waiting handlers (empty: none waits).
    VideoHandler Action;
    ChannelHandler ActionCh;

    // The last channel information received.
    Channel initChannel = Channel::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;
    bool showAdIcon = false;
    bool showLogout = false;
    Platform platform = Platform::Null;

    // The video was watched to the end; an empty text is not a success and changes nothing.
    void callMsg(const std::string& info = "");
    // The video was not watched or failed.
    void callFail(const std::string& info = "");
    // The channel information as a JSON object, or "" to keep the current values.
    void callChannel(const std::string& info = "");

    // The stored channel values as a record.
    ChannelObj channel() const;

    // Host messages arrive here: "callMsg", "callFail" and "callChannel".
    void onMessage(std::string_view method, const std::string& argument) override;

  protected:
    void awake() override;

  private:
    // Applies the JSON object's members in order; false when processing stopped at a bad member.
    bool applyChannelJson(const std::string& info);
};

}  // namespace brimmora
