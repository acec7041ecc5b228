/*
 * Each lifecycle override hands its name and its optional hook to log(), which appends to a
 * journal the caller owns. Recorders given the same journal therefore show their calls in one
 * common order, and the journal must outlive them.
 */
#pragma once
// A component that records every lifecycle call into a shared journal, for lifecycle tests.

#include <functional>
#include <string>
#include <vector>

#include "platform/world.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
  public:
    explicit Recorder(Journal& journal, std::string tag = "")
        : journal_(journal), tag_(std::move(tag)) {}
    // Run after the call is recorded.
    std::function<void()> onUpdate, onFixed, onStart, onAwake, onEnabled, onDisabled, onDestroyed;

  protected:
    void awake() override { log("awake", onAwake); }
    void onEnable() override { log("enable", onEnabled); }
    void start() override { log("start", onStart); }
    void update() override { log("update", onUpdate); }
    void fixedUpdate() override { log("fixed", onFixed); }
    void onDisable() override { log("disable", onDisabled); }
    void onDestroy() override { log("destroy", onDestroyed); }

  private:
    // The entry is written before the hook runs, so calls the hook sets off land after it. Tag "a"
    // gives "a:update", no tag plain "update".
    void log(const char* what, const std::function<void()>& hook = {}) {
        journal_.push_back(tag_.empty() ? what : tag_ + ":" + what);
        if (hook) hook();
    }
    Journal& journal_;
    std::string tag_;
};

}  // namespace testing_support
