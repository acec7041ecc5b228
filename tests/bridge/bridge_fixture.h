#pragma once
// A headless world with the channel receiver on "ClientIdeObject" and the recording host.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/client_ide_message.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/recording_host.h"

namespace bridge_test {

using Command = engine::RecordingHost::Command;

class BridgeTest : public ::testing::Test {
  protected:
    BridgeTest() {
        receiver =
            &app.world().createObject("ClientIdeObject").addComponent<brimmora::ClientIdeMessage>();
        host().clear();  // the receiver's "onReady"
    }

    engine::RecordingHost& host() { return engine::RecordingHost::of(app.world()); }
    const std::vector<Command>& sent() { return host().commands(); }

    engine::HeadlessApp app;
    brimmora::ClientIdeMessage* receiver = nullptr;
};

}  // namespace bridge_test
