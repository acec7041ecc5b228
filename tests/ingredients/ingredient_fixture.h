#pragma once
// The game scene with its ingredient controls, run headless with the real content: the panel,
// its buttons, the blender and the panel switcher.

#include <string>
#include <vector>

#include "game/game_scene_fixture.h"
#include "ingredients/checker_popup.h"
#include "ingredients/fruits.h"
#include "ingredients/inst_fruit_button.h"
#include "ingredients/mixer_handler.h"
#include "ingredients/pop_fruit_handdler.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_host.h"
#include "platform/replay/ui_driver.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace ingredient_testing {

using game_testing::GameScene;

struct IngredientScene : GameScene {
    brimmora::Fruits& fruits() const { return *brimmora::Fruits::Instance; }
    brimmora::popFruitHanddler* panel() const { return brimmora::popFruitHanddler::inst.get(); }
    brimmora::MixerHandler& mixer() const { return *brimmora::MixerHandler::Instance; }
    brimmora::checker_popup& switcher() const {
        return *world.findFirst<brimmora::checker_popup>(true);
    }
    engine::RecordingAudio& audio() { return engine::RecordingAudio::of(world); }

    // Taps a UI object by name through the pointer routing (two frames).
    void tap(const std::string& name) {
        ASSERT_TRUE(engine::tapByName(app, name)) << name;
        app.step(2);
    }
    // The active ingredient buttons under the panel's rows, row by row.
    std::vector<std::vector<std::string>> rows() const {
        std::vector<std::vector<std::string>> out;
        for (const auto& row : panel()->PerentTransformToFruit->object().children()) {
            out.emplace_back();
            for (const auto& button : row->children()) out.back().push_back(button->name());
        }
        return out;
    }
    std::vector<std::string> topRow() const {
        std::vector<std::string> out;
        for (const auto& item : panel()->PerentTransformToToople->object().children())
            out.push_back(item->name());
        return out;
    }
    // A thing template of the content by kind.
    const engine::Template* thing(const std::string& kind) const {
        return world.loadTemplate("Prefabs/Things/" + kind);
    }
    // Removes every floating thing (the drink's own included) by the end of the frame.
    void clearThings() {
        for (brimmora::Thing* t : world.findAll<brimmora::Thing>(true)) world.destroy(t->object());
        if (ui()) ui()->ReturnList().clear();
        app.step();
    }
};

}  // namespace ingredient_testing
