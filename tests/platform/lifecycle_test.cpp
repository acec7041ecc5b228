// The app's life as a backend reports it: away, the sounds hold where they are and a sound started
// meanwhile stays silent; back, they go on from the game's own positions; listeners hear of it.
#include "platform/lifecycle.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/recording_audio.h"

namespace {

using engine::LifecycleEvent;

TEST(Lifecycle, AwayTheSoundsHoldAndBackTheyGoOn) {
    engine::HeadlessApp app;
    app.setFrameSeconds(0.1f);
    engine::World& world = app.world();
    auto& music = world.createObject("music").addComponent<engine::AudioSource>(
        engine::makeAudioClip("idle", 10.0f));
    music.setLoop(true);
    music.play();
    app.step(3);
    auto& audio = engine::RecordingAudio::of(world);
    std::vector<LifecycleEvent> heard;
    engine::Lifecycle::of(world).listen([&](LifecycleEvent e) { heard.push_back(e); });

    engine::Lifecycle::of(world).notify(world, LifecycleEvent::Background);
    EXPECT_TRUE(engine::Lifecycle::of(world).away());
    EXPECT_TRUE(audio.source(music.id()).paused);
    EXPECT_TRUE(music.isPlaying()) << "the game's own state goes on";
    const auto starts = audio.played().size();
    music.playOneShot(engine::makeAudioClip("coin_pop", 0.2f));
    app.step(2);
    EXPECT_EQ(audio.played().size(), starts) << "nothing sounds while away";

    engine::Lifecycle::of(world).notify(world, LifecycleEvent::Resumed);
    EXPECT_FALSE(engine::Lifecycle::of(world).away());
    EXPECT_FALSE(audio.source(music.id()).paused);
    EXPECT_TRUE(audio.source(music.id()).playing);
    EXPECT_EQ(heard,
              (std::vector<LifecycleEvent>{LifecycleEvent::Background, LifecycleEvent::Resumed}));
}

}  // namespace
