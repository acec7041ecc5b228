// The panel switcher: the tabs' transitions with their sounds, pictures and ad placements, the
// glass tab's first-run highlight, and the two small buttons (show/hide, free coins).

#include "economy/popup_init_text.h"
#include "ingredient_fixture.h"
#include "ingredients/popup_openner.h"
#include "platform/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace ingredient_testing {
namespace {

using brimmora::checker_popup;
using brimmora::open_elemet;
using brimmora::popup_stat;

// Commands are matched by equality, so a recorded command with the same name but another argument
// does not count as this ad request.
const engine::RecordingHost::Command kAdCom{"ADShowNative", "101"};

// Sums over the host's whole command record, including what earlier steps sent, so a caller takes
// a reading before and after an action and checks the difference.
int adComs(engine::World& world) {
    int n = 0;
    for (const auto& c : engine::RecordingHost::of(world).commands()) n += c == kAdCom;
    return n;
}

// Reads the name from the image on the tab's own object. Neither the image nor its sprite is
// checked for null, so the tab must already show a picture when this is called.
std::string picture(const engine::Handle<engine::Button>& tab) {
    return tab->object().getComponent<engine::Image>()->sprite->name;
}

// The rows form one continuous session: each tap acts on the state the row before it left behind.
// Reordering or removing a row therefore changes what the later rows should expect.
TEST_F(IngredientScene, TabsOpenSwitchAndClose) {
    struct Step {
        const char* tap;
        popup_stat status;
        const char* sound;
        bool ad;
        const char* fruitPicture;
        const char* glassPicture;
    };
    // From all closed: ingredients, then glass directly, glass again closes, ingredients twice.
    const Step steps[] = {
        {"f_button", popup_stat::fruit_openned, "p_show", true, "tab_fruit_open", "tab_glass_idle"},
        {"g_butoon", popup_stat::glass_openned, "p_show", true, "tab_fruit_idle", "tab_glass_open"},
        {"g_butoon", popup_stat::all_close, "p_hide", false, "tab_fruit_idle", "tab_glass_idle"},
        {"f_button", popup_stat::fruit_openned, "p_show", true, "tab_fruit_open", "tab_glass_idle"},
        {"f_button", popup_stat::all_close, "p_hide", false, "tab_fruit_idle", "tab_glass_idle"},
    };
    startFilled(0);
    checker_popup& s = switcher();
    EXPECT_EQ(s.status, popup_stat::all_close);
    for (const Step& step : steps) {
        // The recorder is emptied before each tap because the check below compares the full list,
        // so a second or leftover sound fails the step.
        audio().clear();
        const int ads = adComs(world);
        tap(step.tap);
        EXPECT_EQ(s.status, step.status) << step.tap;
        EXPECT_EQ(audio().allPlayed(), std::vector<std::string>{step.sound}) << step.tap;
        EXPECT_EQ(adComs(world) - ads, step.ad ? 1 : 0) << step.tap;
        // Both panels' visibility is derived from the one expected status, so no row can expect
        // the two panels to be open together.
        EXPECT_EQ(s.fruit_noda->activeSelf(), step.status == popup_stat::fruit_openned);
        EXPECT_EQ(s.glass_noda->activeSelf(), step.status == popup_stat::glass_openned);
        EXPECT_EQ(picture(s.f_button), step.fruitPicture);
        EXPECT_EQ(picture(s.g_butoon), step.glassPicture);
    }
    // Any other element closes what is open.
    s.Openner(open_elemet::fruit);
    // The table ends with everything closed, so the fruit panel is opened first; otherwise this
    // call would have nothing to close and the check would pass without a transition.
    s.Openner(static_cast<open_elemet>(7));
    EXPECT_EQ(s.status, popup_stat::all_close);
}

TEST_F(IngredientScene, HighlightBlinksUntilTheGlassPanelIsFirstOpened) {
    startGame(0);
    app.step(2);
    checker_popup& s = switcher();
    engine::Image& glow = *s.startColorImage;
    ASSERT_TRUE(glow.object().activeSelf());
    // One cycle of 0.8 s: up to alpha 0.6 at 0.4 s, back to 0 at 0.8 s.
    const double t0 = engine::Time::time();
    // The starting values are the failing ones: if the loop took no samples, 0 would miss the peak
    // alpha and 1 would exceed the 0.05 limit.
    float highest = 0, lowestLate = 1;
    // The 1.6 s cover two cycles. Frames need not land exactly on 0.8 s, so the low point is the
    // minimum over the window from 0.75 to 0.85 s.
    while (engine::Time::time() < t0 + 1.6) {
        app.step();
        const double t = engine::Time::time() - t0;
        highest = std::max(highest, glow.color.a);
        if (t > 0.75 && t < 0.85) lowestLate = std::min(lowestLate, glow.color.a);
    }
    EXPECT_NEAR(highest, checker_popup::kBlinkAlpha, 0.02f);
    EXPECT_LT(lowestLate, 0.05f);

    // The ingredient tab has to come first: opening the glass tab stores the key and hides the
    // glow, after which this half could show nothing.
    tap("f_button");
    EXPECT_TRUE(glow.object().activeSelf()) << "the ingredient tab leaves it blinking";
    EXPECT_FALSE(world.store().hasKey(checker_popup::kCheckedKey));
    tap("g_butoon");
    EXPECT_FALSE(glow.object().activeSelf());
    EXPECT_EQ(world.store().getString(checker_popup::kCheckedKey), "checked");

    startGame(0);  // the next start remembers
    app.step(2);
    EXPECT_FALSE(switcher().startColorImage->object().activeSelf());
}

TEST_F(IngredientScene, FreeCoinsButtonOpensTheOffer) {
    startFilled(0);
    // Drops the sounds made while the game was being filled, so the list at the end holds just
    // this tap's click.
    audio().clear();
    tap("popupOpenInGame");
    auto* dialog = brimmora::popupInitText::Instance.get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->actualType, brimmora::popupType::main_add);
    EXPECT_EQ(audio().allPlayed(), std::vector<std::string>{"click"});
}

// The target starts out active, so the first click hides it and the expected run begins with
// false. The third click shows that the toggle works again from its starting state.
TEST_F(IngredientScene, OpennerShowsAndHidesItsObject) {
    startGame(0);
    app.step();
    engine::SceneObject& target = world.createObject("Target");
    engine::SceneObject& b = world.createObject("Toggle");
    auto& button = b.addComponent<engine::Button>();
    auto& openner = b.addComponent<brimmora::popupOpenner>();
    // The object is assigned before the next frame runs, so the component already has its target
    // during its first frame and at the first click.
    openner.ObjPOPUP = target;
    app.step();
    for (bool expected : {false, true, false}) {
        button.click();
        EXPECT_EQ(target.activeSelf(), expected);
        EXPECT_EQ(openner.status(), expected);
    }
}

}  // namespace
}  // namespace ingredient_testing
