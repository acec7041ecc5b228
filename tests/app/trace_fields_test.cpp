// The game's trace fields as a replay writes them: the buttons on the first record and when
// they change, the dialog on every record, the toasts of the record's frame.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/content/content.h"
#include "app/trace/trace_fields.h"
#include "economy/popup_init_text.h"
#include "game/game.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/replay/replay_player.h"
#include "platform/world.h"
#include "support/trace_replay.h"
#include "util/native_featues.h"

namespace {

using nlohmann::json;

// Runs the game scene for `seconds` with a replay and `during` called after each frame's step
// (through the probe, before the record is written); returns the records.
std::vector<json> traceGame(const std::string& replay, double seconds,
                            std::function<void(engine::World&)> during = {}) {
    return testing_support::traceGame(
        replay, seconds, {.drink = 0, .frameSeconds = 0.1f, .during = std::move(during)});
}

bool contains(const json& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(TraceFields, ButtonsOnTheFirstRecordAndWhenTheyChange) {
    // The dialog opens at 0.3 s and its close button is tapped at 0.6 s.
    auto records = traceGame(R"({"t":0.6,"tap":"close_"})", 1.0, [](engine::World& world) {
        if (world.clock().frameCount() == 3)
            brimmora::popupInitText::Instance->Init(brimmora::popupType::main_need);
    });
    ASSERT_GE(records.size(), 9u);
    ASSERT_TRUE(records[0].contains("buttons"));
    EXPECT_TRUE(contains(records[0]["buttons"], "Back"));
    EXPECT_FALSE(contains(records[0]["buttons"], "do_"));
    std::vector<std::size_t> changed;
    for (std::size_t i = 1; i < records.size(); ++i)
        if (records[i].contains("buttons")) changed.push_back(i);
    // Opened on the third frame, closed on the release of the tap.
    ASSERT_EQ(changed.size(), 2u);
    const json& open = records[changed[0]]["buttons"];
    EXPECT_EQ(records[changed[0]]["frame"], 3);
    EXPECT_TRUE(contains(open, "do_"));
    EXPECT_TRUE(contains(open, "close_"));
    EXPECT_EQ(records[changed[1]]["buttons"], records[0]["buttons"]);
}

TEST(TraceFields, DialogOnEveryRecordWithItsStateAndToastsOnTheirFrame) {
    auto records = traceGame(R"({"t":0.55,"tap":"do_"})", 1.0, [](engine::World& world) {
        const auto frame = world.clock().frameCount();
        if (frame == 2) brimmora::popupInitText::Instance->Init(brimmora::popupType::main_add);
        if (frame == 4) brimmora::NativeFeatues::inst->ShowLongToast("Maximum fruit reached!");
        if (frame == 5) {
            brimmora::NativeFeatues::inst->ShowShortToast("a");
            brimmora::NativeFeatues::inst->ShowShortToast("b");
        }
    });
    for (const json& r : records) {
        SCOPED_TRACE(r.dump());
        ASSERT_TRUE(r.contains("dialog"));
        const int frame = r["frame"];
        EXPECT_EQ(r["dialog"]["open"], frame >= 2 && frame < 8);
        if (frame >= 2) {
            EXPECT_EQ(r["dialog"]["kind"], "main_add");
            EXPECT_EQ(r["dialog"]["text"], "Do you want to get gold coins for free?");
        }
        if (frame == 4)
            EXPECT_EQ(r["toasts"],
                      json::parse(R"([{"text":"Maximum fruit reached!","long":true}])"));
        else if (frame == 5)
            EXPECT_EQ(r["toasts"],
                      json::parse(R"([{"text":"a","long":false},{"text":"b","long":false}])"));
        else
            EXPECT_FALSE(r.contains("toasts"));
    }
}

}  // namespace

namespace {

// The page's probe reports every field a trace's first record of the same state has, each time it
// is asked, and the pressable buttons by name where they are drawn.
TEST(ProbeRecord, HasTheTraceFieldsAndWhereThePressableButtonsAre) {
    engine::HeadlessApp app;
    app.world().setStore(engine::KeyValueStore::inMemory());
    brimmora::content::registerAll(app.world());
    brimmora::Game::itemIndex = 1;
    app.start("Game");
    app.step(5);
    json trace;
    brimmora::app::writeTraceFields(app.world(), trace);
    for (int ask = 0; ask < 2; ++ask) {
        const json probe = brimmora::app::probeRecord(app.world());
        for (const auto& [key, value] : trace.items()) {
            ASSERT_TRUE(probe.contains(key)) << key << " on probe " << ask;
            if (key != "buttons") {
                EXPECT_EQ(probe[key], value) << key;
            }
        }
        EXPECT_EQ(probe["scene"], "Game");
        ASSERT_TRUE(probe["buttons"].is_object());
        EXPECT_FALSE(probe["buttons"].empty());
        for (const std::string name : trace["buttons"]) {
            ASSERT_TRUE(probe["buttons"].contains(name)) << name;
            const json& at = probe["buttons"][name];
            EXPECT_GE(at[0].get<float>(), 0);
            EXPECT_LE(at[0].get<float>(), static_cast<float>(app.world().device().screenWidth));
        }
    }
}

}  // namespace
