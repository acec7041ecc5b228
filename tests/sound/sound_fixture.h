/*
 * A test drives one headless app whose world holds the controller. addController() comes first: it
 * attaches the controller, fills its clips and runs a frame, after which source() can look up an
 * audio source by its clip's name. audio() and store() reach the recorder and the key-value store
 * of that same world.
 */
#pragma once
// A headless world with a sound controller holding one clip of each of the game's sound names.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/recording_audio.h"
#include "platform/key_value_store.h"
#include "sound/sound_controller.h"
#include "util/my_utils.h"

namespace sound_test {

inline constexpr std::array<const char*, 11> kSoundNames = {
    "click",  "idle",   "blender",        "bOn",           "bOff",      "coins",
    "p_show", "p_hide", "coktail_splash", "coctail_empty", "empty_ice",
};

class SoundTest : public ::testing::Test {
  protected:
    SoundTest() { app.setFrameSeconds(0.1f); }

    // The controller, started (its sources exist from its first frame).
    brimmora::SoundController& addController(const std::string& objectName = "SoundController") {
        auto& controller =
            app.world().createObject(objectName).addComponent<brimmora::SoundController>();
        // The clips go in before the step, because the sources come into being on the first frame.
        for (const char* name : kSoundNames)
            controller.clip.push_back(engine::makeAudioClip(name, 2.0f));
        app.step();
        return controller;
    }

    engine::RecordingAudio& audio() { return engine::RecordingAudio::of(app.world()); }
    engine::KeyValueStore& store() { return app.world().store(); }
    engine::AudioSource& source(brimmora::SoundController& c, const std::string& name) {
        for (auto& s : c.src)
            if (s && s->clip->name == name) return *s;
        // ADD_FAILURE marks the test failed but does not leave the function, so a source must
        // still be returned; src must not be empty here.
        ADD_FAILURE() << "no source " << name;
        return *c.src.front();
    }

    engine::HeadlessApp app;
};

}  // namespace sound_test
