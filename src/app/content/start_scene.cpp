// The title scene "Start": the café backdrop, the game's name, the play button to the selection
// screen, the sound licence and the mute button, and the publisher's elements (policy, more
// games, logout, e-mail line, ad icon, exit and logout panels) as the channel information asks.

#include "app/content/content.h"
#include "app/content/ui_kit.h"
#include "bridge/client_ide_message.h"
#include "bridge/publisher_views.h"
#include "economy/popup_init_text.h"
#include "localization/language_manager.h"
#include "localization/localize_text.h"
#include "menus/settings_panel.h"
#include "menus/start_ui.h"
#include "names/scene_names.h"
#include "platform/render/camera.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/click_binding.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "sound/soumd_mute_button.h"
#include "sound/sound_controller.h"

namespace brimmora::content {
namespace {

using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottom{0.5f, 0};

void click() {
    if (auto* sound = SoundController::Instance.get()) sound->Play("click");
}

// Binds a scene button to an operation of a component, with the click every menu button makes.
template <class T>
void bind(engine::Button& button, T& target, void (T::*operation)()) {
    engine::onClick(button, target, [operation](T& t) {
        click();
        (t.*operation)();
    });
}

void addTitle(engine::World& w, engine::SceneObject& canvas) {
    engine::SceneObject& card = uiNode(w, "TitleCard", canvas, kCentre, {0, 470}, {880, 520});
    addPicture(card, "panel_bg", {256, 256}, false).preserveAspect = false;
    engine::SceneObject& title = uiNode(w, "Title", card, kCentre, {0, 70}, {840, 200});
    addWords(title, "Brimmora", "Brimmora", 132, {0.55f, 0.22f, 0.12f, 1}, true);
    engine::SceneObject& subtitle = uiNode(w, "Subtitle", card, kCentre, {0, -80}, {840, 90});
    addWords(subtitle, "Tilt the glass, drink it dry", "倾斜杯子，一饮而尽", 52, palette::kSoftInk);
    // A few of the drinks, standing on the card's lower edge.
    const char* glasses[] = {"min_01", "min_02", "min_04", "min_05"};
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& glass =
            uiNode(w, "TitleGlass", card, {0.5f, 0},
                   {-240.0f + 160.0f * static_cast<float>(i), -10}, {150, 190});
        addPicture(glass, glasses[i], {240, 300}, false);
    }
}

// The publisher's buttons and e-mail line under the play button, and the exit and logout panels.
AdShowView& addPublisher(engine::World& w, engine::SceneObject& canvas, StartUI& ui) {
    engine::SceneObject& views = uiNode(w, "AdShowView", canvas, kCentre, {0, -520}, {900, 520});
    auto& view = views.addComponent<AdShowView>();

    engine::Button& policy = addTextButton(w, "policyButton", views, kCentre, {0, 170}, {560, 128},
                                           palette::kTeal, "Privacy Policy", "隐私政策", 50);
    auto& policyLabel = *policy.object().findChild("Label")->getComponent<engine::Text>();
    policy.object().findChild("Label")->addComponent<LocalizeText>(StartUI::kPolicyRussian);
    ui.policyButton = policy;
    ui.PoliceText = policyLabel;
    bind(policy, view, &AdShowView::OnClickPolicyButton);
    view.policyButton = policy;

    engine::Button& more = addTextButton(w, "moreButton", views, kCentre, {0, 30}, {560, 128},
                                         palette::kTeal, "More Games", "更多游戏", 50);
    ui.moreGamesButton = more;
    bind(more, view, &AdShowView::OnClickMoreButton);
    view.moreButton = more;

    engine::Button& logout = addTextButton(w, "resButton", views, kCentre, {0, -110}, {560, 128},
                                           palette::kQuiet, "Log Out", "退出登录", 50);
    view.resButton = logout;

    engine::SceneObject& mail = uiNode(w, "emailText", views, kCentre, {0, -220}, {900, 70});
    // Its text comes from the channel answer, in the run's language.
    // Light, on the table.
    view.emailText =
        addText(mail, "", 40, {0.98f, 0.93f, 0.85f, 1}, engine::TextAlign::MiddleCenter, false);
    // Hidden until the channel asks for them; the desktop's default channel shows none.
    for (engine::SceneObject* o : {&policy.object(), &more.object(), &logout.object(), &mail})
        o->setActive(false);

    engine::SceneObject& icon =
        uiNode(w, "AdShowIcon", canvas, kTopRight, {-110, -270}, {128, 128});
    addPicture(icon, "ad_icon", {128, 128}, true);
    icon.addComponent<AdShowIcon>();
    // The publisher's icon ad: a tap opens the host's more-games page, while the channel has one;
    // otherwise the tap does nothing, silently.
    engine::onClick(icon.addComponent<engine::Button>(), view, [](AdShowView& v) {
        const ClientIdeMessage* receiver = ClientIdeMessage::Instance.get();
        if (!receiver || !receiver->moreGames) return;
        click();
        v.OnClickMoreButton();
    });
    w.createObject("AdShowNotBtnView").addComponent<AdShowNotBtnView>();

    // The exit panel, opened by the exit button; the panels come last, over everything.
    engine::Button& exitButton =
        addIconButton(w, "ExitButton", canvas, kTopLeft, {110, -110}, "button_exit");
    engine::SceneObject& exit = addModalPanel(w, "ExitPanel", canvas, {820, 560});
    auto& exitPanel = exit.addComponent<ExitPanel>();
    engine::SceneObject& exitCard = *exit.findChild("Card");
    engine::SceneObject& exitQuestion =
        uiNode(w, "ExitQuestion", exitCard, kCentre, {0, 120}, {740, 200});
    addWords(exitQuestion, "Leave the café for now?", "现在离开咖啡馆吗?", 64, palette::kInk, true);
    bind(addTextButton(w, "ExitPanelQuit", exitCard, kCentre, {-170, -130}, {300, 140},
                       {0.91f, 0.45f, 0.31f, 1}, "Quit", "退出", 60),
         exitPanel, &ExitPanel::QuitGame);
    bind(addTextButton(w, "ExitPanelClose", exitCard, kCentre, {170, -130}, {300, 140},
                       palette::kTeal, "Stay", "留下", 60),
         exitPanel, &ExitPanel::HidePanel);
    bind(exitButton, exitPanel, &ExitPanel::ShowPanel);

    // The logout panel, opened by the logout button.
    engine::SceneObject& out = addModalPanel(w, "LogoutPanel", canvas, {820, 560});
    auto& logoutPanel = out.addComponent<LogoutPanel>();
    engine::SceneObject& outCard = *out.findChild("Card");
    engine::SceneObject& outQuestion =
        uiNode(w, "LogoutQuestion", outCard, kCentre, {0, 120}, {740, 200});
    addWords(outQuestion, "Log out of your account?", "退出当前账号吗?", 64, palette::kInk, true);
    bind(addTextButton(w, "LogoutPanelConfirm", outCard, kCentre, {-170, -130}, {300, 140},
                       {0.91f, 0.45f, 0.31f, 1}, "Log Out", "退出", 60),
         logoutPanel, &LogoutPanel::LogoutGame);
    bind(addTextButton(w, "LogoutPanelClose", outCard, kCentre, {170, -130}, {300, 140},
                       palette::kTeal, "Cancel", "取消", 60),
         logoutPanel, &LogoutPanel::HidePanel);
    bind(logout, logoutPanel, &LogoutPanel::ShowPanel);
    return view;
}

// The credits of what the game is made of, shown by the licence pop-up. The browser build holds
// a part of the libraries (no fontconfig, no GStreamer; its sounds decode through SDL_mixer's
// bundled stb_vorbis) and emscripten's runtime.
#ifdef __EMSCRIPTEN__
#define BRIMMORA_LIBRARIES_EN                                                                 \
    "Libraries: SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, nanosvg (zlib License); stb_vorbis, " \
    "stb_image, miniz (MIT or public domain); FreeType (FreeType License); Box2D (MIT); "     \
    "nlohmann/json (MIT); CLI11 (BSD 3-Clause); SQLite (public domain); the Emscripten "      \
    "runtime (MIT)."
#define BRIMMORA_LIBRARIES_ZH                                                                             \
    "程序库：SDL2、SDL2_image、SDL2_ttf、SDL2_mixer、nanosvg（zlib 许可证）；stb_vorbis、" \
    "stb_image、miniz（MIT 或公共领域）；FreeType（FreeType 许可证）；Box2D（MIT）；"   \
    "nlohmann/json（MIT）；CLI11（BSD 3-Clause）；SQLite（公共领域）；Emscripten "           \
    "运行库（MIT）。"
#else
#define BRIMMORA_LIBRARIES_EN                                                                    \
    "Libraries: SDL2, SDL2_image, SDL2_ttf, SDL2_mixer (zlib License); FreeType (FreeType "      \
    "License); Fontconfig (MIT); GStreamer (LGPL 2.1); Box2D (MIT); nlohmann/json (MIT); CLI11 " \
    "(BSD 3-Clause); SQLite (public domain)."
#define BRIMMORA_LIBRARIES_ZH                                                                                   \
    "程序库：SDL2、SDL2_image、SDL2_ttf、SDL2_mixer（zlib 许可证）；FreeType（FreeType "          \
    "许可证）；Fontconfig（MIT）；GStreamer（LGPL 2.1）；Box2D（MIT）；nlohmann/json（MIT）；" \
    "CLI11（BSD 3-Clause）；SQLite（公共领域）。"
#endif
constexpr const char* kCreditsEnglish =
    "Sound License\n\n"
    "Sounds, music and pictures: made for Brimmora, the sounds with its own synthesiser "
    "(MIT License, as the whole game).\n\n"
    "Fonts: DejaVu Sans (Bitstream Vera License, public domain changes); "
    "WenQuanYi Micro Hei (Apache License 2.0 or GPL 3 with the font "
    "exception).\n\n" BRIMMORA_LIBRARIES_EN;
constexpr const char* kCreditsChinese =
    "音效许可\n\n"
    "音效、音乐与图片：为 Brimmora 制作，音效由其自带的声音合成器生成（与整个游戏一样采用 MIT "
    "许可证）。\n\n"
    "字体：DejaVu Sans（Bitstream Vera 许可，修改部分属公共领域）；"
    "文泉驿微米黑（Apache 许可证 2.0 或附字体例外的 GPL 3）。\n\n" BRIMMORA_LIBRARIES_ZH;
#undef BRIMMORA_LIBRARIES_EN
#undef BRIMMORA_LIBRARIES_ZH

// The licence button opens the dialog's licence pop-up with the credits in the run's language.
void addLicenceBinding(engine::Button& licence, StartUI& ui) {
    engine::onClick(licence, ui, [](StartUI&) {
        click();
        popupInitText* dialog = popupInitText::Instance.get();
        if (!dialog) return;
        if (auto* text = dialog->licenseText.get())
            text->text =
                LanguageManager::mLanguage == Language::Chinese ? kCreditsChinese : kCreditsEnglish;
        dialog->OpenLIcensePoUP();
    });
}

// One switch of the settings: its name on the left, a pill with "On" or "Off" on the right.
SettingsPanel::Switch addSwitch(engine::World& w, engine::SceneObject& card, const char* name,
                                float y, const std::string& english, const std::string& chinese) {
    engine::SceneObject& label =
        uiNode(w, std::string(name) + "Label", card, kCentre, {-105, y}, {410, 130});
    addWords(label, english, chinese, 60, palette::kInk, true).alignment =
        engine::TextAlign::MiddleLeft;
    engine::SceneObject& pill = uiNode(w, name, card, kCentre, {210, y}, {220, 130});
    SettingsPanel::Switch s;
    engine::Image& face = addPicture(pill, "button_face", {256, 128}, true, palette::kTeal);
    face.preserveAspect = false;
    s.face = face;
    engine::SceneObject& state = uiNode(w, "State", pill, kCentre, {0, 4}, {200, 110});
    engine::Text& word = addText(state, "", 56, engine::Color::white());
    outlineOn(word, palette::kTeal);
    s.state = word;
    s.button = pill.addComponent<engine::Button>();
    addPressPop(pill);
    return s;
}

// The gear beside the mute button and the settings panel it opens, last, over everything.
void addSettings(engine::World& w, engine::SceneObject& canvas, engine::SceneObject& mute) {
    engine::Button& gear =
        addIconButton(w, "settingsButton", canvas, kTopRight, {-260, -110}, "button_settings");
    // Its rows keep clear of the card's inner frame.
    engine::SceneObject& panel = addModalPanel(w, "SettingsPanel", canvas, {820, 760});
    // On the canvas, which is always active: the panel starts hidden.
    auto& settings = canvas.addComponent<SettingsPanel>();
    settings.openButton = gear;
    settings.panel = panel;
    settings.muteButton = mute.getComponent<soumdMuteButton>();
    settings.onColor = palette::kTeal;
    settings.offColor = palette::kQuiet;
    engine::SceneObject& card = *panel.findChild("Card");
    engine::SceneObject& title = uiNode(w, "SettingsTitle", card, kCentre, {0, 250}, {700, 120});
    addWords(title, "Settings", "设置", 76, palette::kInk, true);
    settings.sound = addSwitch(w, card, "settingsSound", 100, "Sound", "声音");
    settings.vibration = addSwitch(w, card, "settingsVibration", -50, "Vibration", "振动");
    // The words' outlines as the kit gives them on each face.
    engine::Text& word = *settings.sound.state;
    outlineOn(word, settings.offColor);
    settings.offOutline = word.outlineColor;
    outlineOn(word, settings.onColor);
    settings.onOutline = word.outlineColor;
    settings.closeButton = addTextButton(w, "settingsClose", card, kCentre, {0, -215}, {360, 130},
                                         palette::kPlay, "Done", "完成", 60);
}

}  // namespace

void registerStartScene(engine::World& world) {
    world.registerScene(scenes::kStart, [](engine::World& w) {
        engine::SceneObject& canvas = addMenuScreen(w);
        auto& ui = canvas.addComponent<StartUI>();
        addTitle(w, canvas);

        engine::Button& play = addTextButton(w, "playButton", canvas, kCentre, {0, -110},
                                             {560, 200}, palette::kPlay, "Play", "开始", 100);
        ui.playButton = play;

        engine::Button& licence =
            // Wide enough for the Russian "Звуковая Лицензия" on one line.
            addTextButton(w, "LicenseButton", canvas, kBottom, {0, 140}, {660, 128},
                          palette::kQuiet, "Sound License", "音效许可", 46);
        licence.object().findChild("Label")->addComponent<LocalizeText>(StartUI::kLicenseRussian);
        ui.LicenseButton = licence;
        addLicenceBinding(licence, ui);

        engine::SceneObject& mute = addMuteButton(w, canvas, kTopRight, {-110, -110});
        // The publisher's play operation on the play button too (it clicks on its own): the
        // level-choice placement fires from the title.
        AdShowView& view = addPublisher(w, canvas, ui);
        engine::onClick(play, view, &AdShowView::OnClickPlayButton);
        addSettings(w, canvas, mute);
    });
}

}  // namespace brimmora::content
