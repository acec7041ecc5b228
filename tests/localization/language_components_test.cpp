/*
 * Checks how texts, 3D texts and pictures take on the run's language, and how two separate Russian
 * lookups follow the device's language instead. The first group reads the static
 * LanguageManager::mLanguage, which the first manager sets and later scenes keep. Text components
 * apply it when they are enabled, while pictures wait for the manager. LanguageController and
 * LocalizeText ignore that value and look at the device's systemLanguage. Tests therefore set
 * either the static value or the device before the step that reads it.
 */
#include <gtest/gtest.h>

#include "localization/language_controller.h"
#include "localization/language_image_component.h"
#include "localization/language_manager.h"
#include "localization/language_text_component.h"
#include "localization/language_text_mesh_component.h"
#include "localization/localize_text.h"
#include "platform/headless/headless_app.h"
#include "platform/log.h"
#include "platform/render/text_mesh.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using brimmora::Language;
using brimmora::LanguageController;
using brimmora::LanguageManager;

class LanguageTest : public ::testing::Test {
  protected:
    // The language goes to the component as a constructor argument, so it is known before the
    // component first runs. The returned reference lets a test call the manager directly.
    LanguageManager& addManager(Language language, const std::string& name = "LanguageManager") {
        return app.world().createObject(name).addComponent<LanguageManager>(language);
    }
    // Switching the object on is what makes the language component write one of its two strings
    // into the text, so the returned text already shows the current language without a frame being
    // run.
    engine::Text& addText(const std::string& chinese, const std::string& english) {
        // Built inactive, as a scene is, so the texts are set before the first enable.
        auto& object = app.world().createObject("label");
        object.setActive(false);
        auto& text = object.addComponent<engine::Text>();
        auto& language = object.addComponent<brimmora::LanguageTextComponent>();
        language.ChineseText = chinese;
        language.EnglishText = english;
        object.setActive(true);
        return text;
    }
    engine::HeadlessApp app;
};

TEST_F(LanguageTest, TheFirstManagerSetsTheLanguageAndALaterOneDestroysItself) {
    addManager(Language::Chinese);
    EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);
    EXPECT_TRUE(LanguageManager::isLoad);
    // The second scene's manager asks for English on purpose: had it taken over, the language
    // checked below would no longer be Chinese.
    app.world().registerScene("Next", [](engine::World& w) {
        w.createObject("LanguageManager").addComponent<LanguageManager>(Language::English);
    });
    app.world().loadScene("Next");
    // Frames have to run before the check, so that the new scene is loaded and its surplus manager
    // is gone when the managers are counted.
    app.step(2);
    EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);
    EXPECT_EQ(app.world().findAll<LanguageManager>().size(), 1u);
}

TEST_F(LanguageTest, EveryComponentOfANewSceneShowsTheLanguageOfTheRun) {
    addManager(Language::Chinese);
    auto chinese = engine::makeSprite("title_zh");
    auto english = engine::makeSprite("title_en");
    // The builder captures the two sprites by reference and runs when the scene is loaded, so both
    // must outlive the load; here they live to the end of the test.
    app.world().registerScene("Next", [&](engine::World& w) {
        auto& label = w.createObject("label");
        label.addComponent<engine::Text>().text = "scene text";
        auto& l = label.addComponent<brimmora::LanguageTextComponent>();
        l.ChineseText = "你好";
        l.EnglishText = "Hello";
        label.setActive(false);  // inactive components change too

        auto& mesh = w.createObject("mesh");
        mesh.addComponent<engine::TextMesh>();
        auto& m = mesh.addComponent<brimmora::LanguageTextMeshComponent>();
        m.ChineseText = "三维";
        m.EnglishText = "3D";

        auto& picture = w.createObject("picture");
        picture.addComponent<engine::Image>();
        auto& p = picture.addComponent<brimmora::LanguageImageComponent>();
        p.ChineseSprite = chinese;
        p.EnglishSprite = english;
    });
    // The capture must exist before the scene is loaded, because the message checked at the end is
    // logged while the language is being applied.
    engine::LogCapture log;
    app.world().loadScene("Next");
    app.step();
    auto& w = app.world();
    EXPECT_EQ(w.findObject("picture")->getComponent<engine::Image>()->sprite, chinese);
    EXPECT_EQ(w.findObject("mesh")->getComponent<engine::TextMesh>()->text, "三维");
    // The argument true includes inactive objects, which is needed because the label was switched
    // off. The mesh and the picture carry other component types, so just one text is found.
    auto labels = w.findAll<engine::Text>(true);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->text, "你好");
    EXPECT_TRUE(log.contains("Chinese======================="));
}

// No manager takes part: the static language is changed by hand while the object is off, so the
// new text can only come from the object being enabled again.
TEST_F(LanguageTest, ATextShowsTheLanguageWheneverItIsEnabled) {
    LanguageManager::mLanguage = Language::English;
    auto& text = addText("中文", "English");
    EXPECT_EQ(text.text, "English");
    text.object().setActive(false);
    LanguageManager::mLanguage = Language::Chinese;
    text.object().setActive(true);
    EXPECT_EQ(text.text, "中文");
}

TEST_F(LanguageTest, AStarOrABackslashNBreaksTheLine) {
    struct Case {
        const char* scene;
        const char* shown;
    };
    // In these literals a doubled backslash is one character, so the second row holds a backslash
    // followed by the letter n. In the fourth row the backslash before s stays, and of the two
    // before n only the last joins it to form the break, leaving the other visible. Repeated marks
    // are not merged: two stars give two breaks.
    const Case cases[] = {
        {"Tap*to start", "Tap\nto start"},
        {"Tap\\nto start", "Tap\nto start"},
        {"a**b\\n\\nc", "a\n\nb\n\nc"},
        {"back\\slash \\\\n", "back\\slash \\\n"},
        {"plain", "plain"},
    };
    // The same string is given for both languages, so the outcome does not depend on which
    // language is current.
    for (const Case& c : cases) EXPECT_EQ(addText(c.scene, c.scene).text, c.shown) << c.scene;
}

// Unlike a text, a picture does not pick its sprite on being enabled or on a frame passing: the
// image is still empty after the step and is filled once ChangLanguge runs.
TEST_F(LanguageTest, APictureChangesOnlyThroughTheManager) {
    auto& object = app.world().createObject("picture");
    auto& image = object.addComponent<engine::Image>();
    auto& picture = object.addComponent<brimmora::LanguageImageComponent>();
    picture.ChineseSprite = engine::makeSprite("zh");
    picture.EnglishSprite = engine::makeSprite("en");
    app.step();
    EXPECT_EQ(image.sprite, nullptr);
    addManager(Language::English).ChangLanguge();
    EXPECT_EQ(image.sprite, picture.EnglishSprite);
}

TEST_F(LanguageTest, TheRussianTableFollowsTheDeviceLanguage) {
    struct Row {
        const char* code;
        const char* russian;
        const char* english;
    };
    const Row rows[] = {
        {"ios_alert_title_oops", "Ой..", "Oops.."},
        {"ios_alert_title", "Ошибка", "Error"},
        {"video_failed", "Не удалось загрузить видео. Проверьте соединение с интернетом",
         "Failed to load the video. Check internet connection"},
        {"share", " ", " "},
        {"app_name", " ", " "},
        {"video", "Открыть новый элемент за просмотр рекламы?",
         "Open new element for viewing ads?"},
        {"yes", "Да", "Yes"},
    };
    // Stops the test if the sizes differ, since the loop below uses one index for both tables and
    // would otherwise read past the shorter one.
    ASSERT_EQ(LanguageController::translations.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(LanguageController::translations[i].code, rows[i].code);
        // Ukrainian gets the English text here, although Localization::GetLanguage counts it as
        // Russian; the two lookups follow different rules.
        for (const char* device : {"Russian", "Ukrainian", "English"}) {
            // The device language changes between lookups of the same code, so GetString has to
            // read it at each call rather than remember the first answer.
            app.world().device().systemLanguage = device;
            EXPECT_EQ(LanguageController::GetString(rows[i].code),
                      std::string(device) == "Russian" ? rows[i].russian : rows[i].english)
                << rows[i].code << " on " << device;
        }
    }
    // The code in the table is "yes", so "Yes" is an unknown code and comes back unchanged:
    // matching is case-sensitive and a miss returns its own input.
    EXPECT_EQ(LanguageController::GetString("Yes"), "Yes");
    EXPECT_EQ(LanguageController::GetString("not a code"), "not a code");
}

TEST_F(LanguageTest, AFixedTextTurnsRussianOnARussianDeviceOnly) {
    for (const char* device : {"Russian", "Ukrainian", "English"}) {
        app.world().device().systemLanguage = device;
        // Each device gets a new label because the component replaces the text as it is added.
        // "Play" must be set before that, and it stays when the device is not Russian.
        auto& object = app.world().createObject("label");
        auto& text = object.addComponent<engine::Text>();
        text.text = "Play";
        object.addComponent<brimmora::LocalizeText>("Играть");
        EXPECT_EQ(text.text, std::string(device) == "Russian" ? "Играть" : "Play") << device;
    }
}

}  // namespace
