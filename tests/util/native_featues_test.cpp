// The native features facade over the stand-in native support: what each operation calls, the
// facade without a support class, the one facade of the run, and how long toasts stay on screen.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/content/content.h"
#include "platform/headless/headless_app.h"
#include "platform/host/stand_in_native.h"
#include "platform/key_value_store.h"
#include "platform/world.h"
#include "util/native_featues.h"

namespace {

using brimmora::NativeFeatues;
using Call = engine::StandInNative::Call;

// Each test gets a fresh app with the Game scene started and stepped once. The store and the
// content are set before the start, since the scene runs on them. world refers into app, so app
// must stay declared before it.
struct NativeFeatuesTest : ::testing::Test {
    engine::HeadlessApp app{{.frameSeconds = 0.1f}};
    engine::World& world = app.world();

    NativeFeatuesTest() {
        world.setStore(engine::KeyValueStore::inMemory());
        brimmora::content::registerAll(world);
        app.start("Game");
        app.step();
    }
    // Looks the instance up on each call, so a test sees whichever facade is current; inst must be
    // set by then.
    NativeFeatues& facade() { return *NativeFeatues::inst.get(); }
    engine::StandInNative& native() { return engine::StandInNative::of(world); }
};

// Runs each operation through a table and compares the whole recorded call: method, arguments and
// flag. The flag is what tells a long toast from a short one.
TEST_F(NativeFeatuesTest, EachOperationCallsItsNativeMethodWithItsArguments) {
    struct Case {
        void (*operation)(NativeFeatues&);
        Call call;
    };
    const Case cases[] = {
        {[](NativeFeatues& f) { f.ShowShortToast("Hello"); }, {"ShowToast", {"Hello"}, false}},
        {[](NativeFeatues& f) { f.ShowLongToast("Maximum fruit reached!"); },
         {"ShowToast", {"Maximum fruit reached!"}, true}},
        {[](NativeFeatues& f) { f.ShowAlertDialog(); },
         {"ShowAlertDialog", {"This is alert dialog title.", "Sample message", "Dismiss"}, true}},
        {[](NativeFeatues& f) { f.Share(); },
         {"Share", {"This is shared text.", "Example share intent"}, false}},
        {[](NativeFeatues& f) { f.OpenCamera(); }, {"OpenCamera", {}, false}},
        {[](NativeFeatues& f) { f.SendNotification(); },
         {"SendNotification", {"Notification title", "Notification content"}, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call.method);
        // Calls pile up over the loop, so the count is taken before each operation; exactly one
        // more must follow.
        const std::size_t before = native().calls().size();
        c.operation(facade());
        ASSERT_EQ(native().calls().size(), before + 1);
        EXPECT_EQ(native().calls().back(), c.call);
    }
    // Every one shows something: the toasts and, for share, camera and notification, a toast
    // saying what happened; the alert until dismissed.
    EXPECT_EQ(native().toastsAsked().size(), 5u);
    ASSERT_NE(native().alert(), nullptr);
    EXPECT_EQ(native().alert()->title, "This is alert dialog title.");
    native().dismissAlert();
    EXPECT_EQ(native().alert(), nullptr);
}

TEST_F(NativeFeatuesTest, WithoutASupportClassEveryOperationReturnsQuietly) {
    engine::StandInNative& standIn = native();
    NativeFeatues::nativeBridgeClass.reset();
    engine::LogCapture log;
    facade().ShowLongToast("anything");
    facade().ShowShortToast("");
    facade().ShowAlertDialog();
    facade().Share();
    facade().OpenCamera();
    facade().SendNotification();
    EXPECT_TRUE(standIn.calls().empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(NativeFeatuesTest, ASecondFacadeInALaterSceneDestroysItsOwnObject) {
    // Keeps the address from before the scene change, because facade() reads inst anew each time.
    NativeFeatues* first = &facade();
    world.loadScene("Start");
    app.step(2);
    // The same address shows that the first facade outlived the change of scene, and the count of
    // one that no second is left beside it. The toast below shows that the survivor still reaches
    // the native side.
    EXPECT_EQ(NativeFeatues::inst.get(), first);
    EXPECT_EQ(world.findAll<NativeFeatues>(true).size(), 1u);
    facade().ShowShortToast("still here");
    EXPECT_EQ(native().calls().back().args, std::vector<std::string>{"still here"});
}

TEST_F(NativeFeatuesTest, ToastsShowOneAfterAnotherForTheirShortOrLongTime) {
    // The frames each toast stays, from its time on screen.
    auto frames = [&](float seconds) {
        // Rounds rather than truncates, as 0.1f is not exact and a quotient just under a whole
        // number would lose a frame.
        return static_cast<int>(std::lround(seconds / app.frameSeconds()));
    };
    const int shortFrames = frames(engine::StandInNative::kShortSeconds);
    const int longFrames = frames(engine::StandInNative::kLongSeconds);
    facade().ShowShortToast("first");
    facade().ShowLongToast("second");
    ASSERT_NE(native().toast(), nullptr);
    EXPECT_EQ(native().toast()->text, "first");
    app.step(shortFrames - 1);  // a frame before its time is up
    EXPECT_EQ(native().toast()->text, "first");
    // One frame past the first toast's time, so the second has been on screen for about one frame.
    app.step(2);
    ASSERT_NE(native().toast(), nullptr);
    EXPECT_EQ(native().toast()->text, "second");
    // Had the second toast's time run from when it was asked for, it would be gone by now; it must
    // run from when it appears.
    app.step(longFrames - 3);  // two frames before its time is up
    ASSERT_NE(native().toast(), nullptr);
    EXPECT_TRUE(native().toast()->isLong);
    // One frame past the long time, and with nothing left waiting no toast is shown.
    app.step(3);
    EXPECT_EQ(native().toast(), nullptr);
}

}  // namespace
