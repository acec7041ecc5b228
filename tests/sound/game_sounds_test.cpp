/*
 * Checks that the game's service objects bring a sound controller with a source for each expected
 * name and one message receiver, and that adding them twice leaves one of each.
 */
#include <gtest/gtest.h>

#include "app/content/content.h"
#include "bridge/client_ide_message.h"
#include "platform/scene_object.h"
#include "sound_fixture.h"

namespace sound_test {
namespace {

TEST(GameSounds, TheServiceObjectsCarryEverySoundAndTheReceiver) {
    engine::HeadlessApp app;
    brimmora::content::addServiceObjects(app.world());
    // The controller fills src in its first frame, so one has to run before the lookups.
    app.step();
    auto* controller = brimmora::SoundController::Instance.get();
    ASSERT_NE(controller, nullptr);
    for (const char* name : kSoundNames) {
        auto* source = brimmora::MyUtils::GetElementAtName(controller->src, name);
        ASSERT_NE(source, nullptr) << name;
        EXPECT_GT(source->clip->length, 0) << name;
    }
    auto* receiverObject = app.world().findObject("ClientIdeObject");
    ASSERT_NE(receiverObject, nullptr);
    EXPECT_EQ(receiverObject->getComponent<brimmora::ClientIdeMessage>(),
              brimmora::ClientIdeMessage::Instance.get());

    // Every scene places them again; the first of each stays the only one.
    brimmora::content::addServiceObjects(app.world());
    // The second copies remove themselves, which takes a frame to show in the counts.
    app.step();
    EXPECT_EQ(app.world().findAll<brimmora::SoundController>().size(), 1u);
    EXPECT_EQ(app.world().findAll<brimmora::ClientIdeMessage>().size(), 1u);
}

}  // namespace
}  // namespace sound_test
