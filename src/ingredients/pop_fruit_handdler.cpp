/*
 * Fills the panel once, from start: build checks the catalogue, drink index and unlock kind before
 * it creates anything, then has the buttons picked, the panel sized from their number and both
 * parts filled. Inst is the later entry point, for spawning. It counts the pieces in the glass
 * through GameUI and the blended ones still falling through MixerHandler, and it finishes its
 * checks before it creates the thing.
 */
#include "ingredients/pop_fruit_handdler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "catalogue/fruits.h"
#include "game/drink.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "game/thing.h"
#include "ingredients/mixer_handler.h"
#include "localization/localization.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random_source.h"
#include "platform/static_reset.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "sound/sound_controller.h"
#include "util/native_featues.h"

namespace brimmora {

engine::Handle<popFruitHanddler> popFruitHanddler::inst;
namespace {
engine::StaticReset resetInstance([] { popFruitHanddler::inst.reset(); });

constexpr const char* kTopFirst = "fruit3";

// The kind is read from catalogue data and may hold another number; build then logs it instead of
// silently offering nothing.
bool validKind(coctailType kind) {
    return kind == coctailType::free || kind == coctailType::ads || kind == coctailType::coins;
}

// Empty entries go first, so a random index cannot land on one and use up a pick.
std::vector<const engine::Template*> nonEmpty(const std::vector<const engine::Template*>& list) {
    std::vector<const engine::Template*> out;
    for (const engine::Template* t : list)
        if (t) out.push_back(t);
    return out;
}

// Takes the entry at a random index out of the list.
const engine::Template* takeRandom(std::vector<const engine::Template*>& list) {
    // The list must not be empty; both callers check that first. The upper bound of the integer
    // range is exclusive, so the result is a valid index.
    const int at = engine::Random::range(0, static_cast<int>(list.size()));
    const engine::Template* picked = list[static_cast<std::size_t>(at)];
    list.erase(list.begin() + at);
    return picked;
}

}  // namespace

void popFruitHanddler::awake() {
    inst = this;
}

void popFruitHanddler::onDestroy() {
    if (inst.get() == this) inst.reset();
}

void popFruitHanddler::start() {
    build();
}

std::vector<const engine::Template*> popFruitHanddler::randomPicks(
    std::vector<const engine::Template*>& candidates, float lo, float hi) {
    std::vector<const engine::Template*> offered;
    int counter = 0;
    float drawn = engine::Random::range(lo, hi);
    // The limit is drawn anew after each pick, and the comparison lets one more through than its
    // whole part. For 3 to 5.1 the first four picks pass on any draw, a fifth needs a draw of at
    // least 4 and a sixth one of at least 5, so a full catalogue gives 4 to 6, with 6 rare. For 15
    // to 20.1 it gives 16 to 21.
    while (counter <= static_cast<int>(std::trunc(drawn))) {
        // A catalogue thinner than the pick ends it early instead of reading past the list.
        if (candidates.empty()) {
            engine::Log::warning("popFruitHanddler: the catalogue ran out after " +
                                 std::to_string(offered.size()) + " picks");
            break;
        }
        offered.push_back(takeRandom(candidates));
        ++counter;
        drawn = engine::Random::range(lo, hi);
    }
    return offered;
}

std::vector<const engine::Template*> popFruitHanddler::offeredButtons(
    coctailType kind, const std::vector<const engine::Template*>& catalogue) {
    // This is a copy, since randomPicks removes what it takes and the catalogue itself must stay
    // whole.
    std::vector<const engine::Template*> candidates = nonEmpty(catalogue);
    switch (kind) {
        case coctailType::free:
            return randomPicks(candidates, 3, 5.1f);
        case coctailType::ads:
            return candidates;
        case coctailType::coins:
            return randomPicks(candidates, 15, 20.1f);
    }
    return {};
}

void popFruitHanddler::build() {
    Fruits* fruits = Fruits::Instance.get();
    if (!fruits) {
        engine::Log::error("popFruitHanddler: no catalogue (Fruits); the panel stays empty");
        return;
    }
    const int index = Game::itemIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= fruits->This_List.size()) {
        engine::Log::error("popFruitHanddler: drink " + std::to_string(index) +
                           " has no catalogue record; the panel stays empty");
        return;
    }
    const coctailType kind = fruits->This_List[static_cast<std::size_t>(index)].thisTypeToStickers;
    if (!validKind(kind)) {
        engine::Log::error("popFruitHanddler: unlock kind " +
                           std::to_string(static_cast<int>(kind)) + " of drink " +
                           std::to_string(index) + " is out of range; the panel stays empty");
        return;
    }
    const std::vector<const engine::Template*> offered = offeredButtons(kind, fruits->FruitsList);
    sizeToRows(offered.size());
    fillTopRow(kind);
    fillRows(offered);
}

void popFruitHanddler::sizeToRows(std::size_t count) {
    // The height of one row comes from the template, or is 0 without one. A template that is set
    // must have a RectTransform.
    const float h =
        horizontalCall ? horizontalCall->prototype().getComponent<engine::RectTransform>()->size().y
                       : 0;
    auto* panel = object().getComponent<engine::RectTransform>();
    engine::SceneObject* scroll = ScrollRectDown.get();
    auto* scrollRect = scroll ? scroll->getComponent<engine::RectTransform>() : nullptr;
    const auto resize = [](engine::RectTransform* rect, float height) {
        if (rect) rect->sizeDelta = {rect->rect().width, height};
    };
    if (count == 0) {
        if (scroll) scroll->setActive(false);
        resize(panel, sizeEmpty);
    } else if (count <= 10) {
        if (scroll) scroll->setActive(true);
        // With h at 100 and sizeEmpty at 200, 5 buttons give a scroll area of 100 and a panel of
        // 320, while 7 buttons need two rows and give 220 and 440.
        const bool oneRow = count <= static_cast<std::size_t>(kRowLength);
        resize(scrollRect, oneRow ? h : 2 * h + 20);
        resize(panel, oneRow ? sizeEmpty + h + 20 : sizeEmpty + 2 * h + 40);
    } else if (scroll) {
        // From 11 buttons on, the sizes already set stay as they are and the scroll area is only
        // shown.
        scroll->setActive(true);
    }
}

void popFruitHanddler::fillTopRow(coctailType kind) {
    engine::RectTransform* parent = PerentTransformToToople.get();
    if (!parent) return;
    const auto place = [&](const engine::Template& item) {
        world().instantiate(item, parent->object()).setLocalScale({1, 1, 1});
    };
    // Fruits is used without a check because build has already returned when it is missing.
    const std::vector<const engine::Template*>& top = Fruits::Instance->UpFruitAndToople;
    if (kind != coctailType::free) {
        for (const engine::Template* item : top)
            if (item) place(*item);
        return;
    }
    // A free drink gets fruit3 first, then up to two others drawn at random. Each placed entry is
    // removed from this working copy, so it cannot be drawn again.
    std::vector<const engine::Template*> working = nonEmpty(top);
    auto first = std::find_if(working.begin(), working.end(),
                              [](const engine::Template* t) { return t->name() == kTopFirst; });
    if (first != working.end()) {
        place(**first);
        working.erase(first);
    } else {
        engine::Log::warning("popFruitHanddler: no top-row item named \"fruit3\"");
    }
    for (int i = 0; i < 2 && !working.empty(); ++i) place(*takeRandom(working));
}

void popFruitHanddler::fillRows(const std::vector<const engine::Template*>& offered) {
    engine::RectTransform* parent = PerentTransformToFruit.get();
    if (!parent || !horizontalCall) return;
    engine::SceneObject* row = &world().instantiate(*horizontalCall, parent->object());
    int inRow = 0;
    for (const engine::Template* button : offered) {
        // A new row is made only when another button needs it, so 10 buttons give two rows and no
        // empty third.
        if (inRow == kRowLength) {
            row = &world().instantiate(*horizontalCall, parent->object());
            inRow = 0;
        }
        world().instantiate(*button, *row);
        ++inRow;
    }
}

void popFruitHanddler::Inst(const engine::Template* instObject, TipeAddingScores isDouble,
                            double stockScores, bool isIce) {
    GameUI* ui = GameUI::Instance.get();
    MixerHandler* mixer = MixerHandler::Instance.get();
    const auto s = static_cast<int>(ui ? ui->ReturnList().size() : 0);
    const auto b = static_cast<int>(mixer ? mixer->sliceList.size() : 0);
    // Things in the glass and slice entries share one limit: with MaxFruitCount at 10, 6 things
    // and 4 blended ones still falling refuse the next. A missing display or blender counts as 0.
    if (s >= MaxFruitCount || b >= MaxFruitCount || s + b >= MaxFruitCount) {
        showLimitMessage();
        return;
    }
    // Checked before anything is made, so a bad call leaves no half-made thing behind.
    double value = 0;
    switch (isDouble) {
        case TipeAddingScores::none:
            value = 0;
            break;
        case TipeAddingScores::one:
            value = stockScores;
            break;
        case TipeAddingScores::two:
            value = stockScores + 1;
            break;
        default:
            engine::Log::error("popFruitHanddler.Inst: isDouble " +
                               std::to_string(static_cast<int>(isDouble)) + " is out of range");
            return;
    }
    if (!instObject) {
        engine::Log::error("popFruitHanddler.Inst: no thing template");
        return;
    }
    Drink* drink = world().findFirst<Drink>();
    if (!drink || !drink->LeftBordToCreate || !drink->RightBordToCreate) {
        engine::Log::error("popFruitHanddler.Inst: no drink to spawn into");
        return;
    }

    engine::SceneObject& copy = world().instantiate(*instObject);
    const engine::Vec3 left = drink->LeftBordToCreate->position();
    const engine::Vec3 right = drink->RightBordToCreate->position();
    copy.setPosition({engine::Random::range(left.x, right.x),
                      engine::Random::range(left.y, right.y),
                      instObject->prototype().localPosition().z});
    if (Thing* thing = copy.getComponent<Thing>()) thing->SetUpScores(value, drink->isEmpty);
    if (ui) ui->SetSteck(copy);
    if (SoundController* sound = SoundController::Instance.get()) {
        // isIce matters only in an empty glass; otherwise the splash plays for ice too.
        sound->Play(!drink->isEmpty ? "coktail_splash" : isIce ? "empty_ice" : "coctail_empty");
    }
}

void popFruitHanddler::showLimitMessage() {
    const double now = engine::Time::time();
    // actualDate starts at the lowest double, so the first message passes. After one at 12
    // seconds, a call at 16 is dropped and one at 17 goes through. A dropped call leaves
    // actualDate alone, so steady pressing cannot put the next message off.
    if (now - actualDate < kMessageSpacing) return;
    actualDate = now;
    if (NativeFeatues* native = NativeFeatues::inst.get())
        native->ShowLongToast(Localization::inst().GetString("errFruits"));
}

}  // namespace brimmora
