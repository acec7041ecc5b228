// The values the game reads back from the key-value store and from its settings files: the coin
// balance text, the mute flag text and the desktop channel settings. Any stored text must read
// without a crash; a balance that reads as a number must write back to a text that reads as the
// same number again (the stored form is stable), and a text that is not a number must stay as it
// is until the next write.
//
// Input: the first byte picks what is read, the rest is the stored text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "coins/global_stats.h"
#include "coins/number_text.h"
#include "platform/headless/headless_app.h"
#include "platform/host/channel_settings_text.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "sound/sound_controller.h"

#include <nlohmann/json.hpp>

namespace {

struct Harness {
    Harness() {
        engine::Log::setStderrLevel(engine::LogLevel::Error);
        app = std::make_unique<engine::HeadlessApp>();
        sound =
            &app->world().createObject("SoundController").addComponent<brimmora::SoundController>();
        sound->clip.push_back(engine::makeAudioClip("idle", 1));
        app->step();
    }
    std::unique_ptr<engine::HeadlessApp> app;
    brimmora::SoundController* sound = nullptr;
};

void check(bool condition) {
    if (!condition) std::abort();
}

void balance(engine::KeyValueStore& store, const std::string& text) {
    store.setString("Scores", text);
    double read = brimmora::GlobalStats::Scores();
    if (!brimmora::parseNumberText(text)) {
        check(read == 0);
        check(store.getString("Scores") == text);
        return;
    }
    brimmora::GlobalStats::Scores(read);
    const std::string stored = store.getString("Scores");
    const double again = brimmora::GlobalStats::Scores();
    brimmora::GlobalStats::Scores(again);
    check(store.getString("Scores") == stored);
}

void mute(Harness& h, const std::string& text) {
    h.app->world().store().setString("mute_sound", text);
    bool muted = h.sound->isMute();
    for (auto& source : h.sound->src) check(source->mute() == muted);
    check(h.app->world().store().getString("mute_sound") == text);
}

void channelSettings(const std::string& text) {
    auto json = nlohmann::json::parse(engine::channelSettingsFromText(text), nullptr, false);
    check(json.is_object() && json.size() == 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            balance(harness.app->world().store(), text);
            break;
        case 1:
            mute(harness, text);
            break;
        default:
            channelSettings(text);
            break;
    }
    return 0;
}
