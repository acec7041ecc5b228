/*
 * Checks how the system language is worked out and how the device record passes between an app and
 * its components. Language is tested in two stages: a locale name becomes a language name, and a
 * set of environment variables decides which locale counts. The rest runs a headless app, where a
 * component copies the device's values when created and writes its own requests back into the same
 * record.
 */
#include "platform/device_info.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/headless/headless_app.h"

using namespace engine;

namespace {

// Only the code before the first "_", "-", "." or "@" decides, in upper or lower case. The C and
// POSIX locales and an empty name mean English. A code that is not known gives "Unknown", and
// "russian" is not cut down to "ru".
TEST(DeviceInfo, LanguageOfLocale) {
    const std::map<std::string, std::string> cases{
        {"ru_RU.UTF-8", "Russian"}, {"ru", "Russian"},      {"zh_CN.UTF-8", "Chinese"},
        {"zh_TW", "Chinese"},       {"zh-Hans", "Chinese"}, {"en_GB.UTF-8", "English"},
        {"de_DE@euro", "German"},   {"RU_ru", "Russian"},   {"C", "English"},
        {"POSIX", "English"},       {"C.UTF-8", "English"}, {"", "English"},
        {"xx_YY", "Unknown"},       {"russian", "Unknown"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(languageOfLocale(locale), language) << '"' << locale << '"';
}

// LC_ALL beats LC_MESSAGES, which beats LANG. The first entry of LANGUAGE then overrides the
// result, unless the locale is C. An empty variable counts as unset: the last case passes over
// LC_ALL and LANGUAGE and takes Chinese from LANG.
TEST(DeviceInfo, DesktopLanguageFollowsTheMessageCatalogueOrder) {
    using Env = std::map<std::string, std::string>;
    const std::pair<Env, std::string> cases[] = {
        {{}, "English"},
        {{{"LANG", "ru_RU.UTF-8"}}, "Russian"},
        {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, "Chinese"},
        {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "zh_CN"}, {"LC_ALL", "de_DE"}}, "German"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ru:en"}}, "Russian"},
        {{{"LANG", "C"}, {"LANGUAGE", "ru:en"}}, "English"},  // LANGUAGE is ignored under C
        {{{"LC_ALL", ""}, {"LANG", "zh_CN.UTF-8"}, {"LANGUAGE", ""}}, "Chinese"},
    };
    for (const auto& [env, language] : cases) {
        // Stands in for std::getenv, with null for an unset name. The pointers it returns stay
        // valid because env does not change during the call.
        auto getenv = [&env](const char* name) -> const char* {
            auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        };
        std::string described;
        for (const auto& [name, value] : env) described += name + "=" + value + " ";
        EXPECT_EQ(desktopSystemLanguage(getenv), language) << described;
    }
}

// A component that reads the device when created and asks for things on its first frame, as the
// title screen does.
class DeviceUser : public Component {
  public:
    std::string language;
    int width = 0, height = 0;
    float dpi = 0;

  protected:
    // These are copies, so a later change to the device does not show in the fields.
    void awake() override {
        const DeviceInfo& d = world().device();
        language = d.systemLanguage;
        width = d.screenWidth;
        height = d.screenHeight;
        dpi = d.dpi;
    }
    void start() override { world().device().sleepTimeout = DeviceInfo::kNeverSleep; }
    void update() override {
        if (world().input().keyDown(Key::Escape)) world().device().quitRequested = true;
    }
};

TEST(DeviceInfo, HeadlessDeviceIsTheReferencePhoneUntilATestSaysOtherwise) {
    HeadlessApp app;
    const DeviceInfo& d = app.world().device();
    EXPECT_EQ(d.systemLanguage, "English");
    EXPECT_EQ(d.screenWidth, 1080);
    EXPECT_EQ(d.screenHeight, 1920);
    EXPECT_GT(d.dpi, 0);
    EXPECT_EQ(d.sleepTimeout, DeviceInfo::kSystemSetting);
    EXPECT_FALSE(d.quitRequested);
    EXPECT_EQ(app.input().acceleration(), (Vec3{0, -1, 0})) << "held upright";
}

TEST(DeviceInfo, ComponentsSeeTheDeviceSetBeforeStartAndTheBackendSeesTheirRequests) {
    HeadlessApp app;
    DeviceInfo& d = app.world().device();
    // The values are set before app.start() because DeviceUser copies them in awake(), when the
    // scene creates it.
    d.systemLanguage = "Russian";
    d.screenWidth = 720;
    d.screenHeight = 1600;
    d.dpi = 320;
    app.world().registerScene("Start",
                              [](World& w) { w.createObject("ui").addComponent<DeviceUser>(); });
    app.start();
    auto* user = app.world().findFirst<DeviceUser>();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->language, "Russian");
    EXPECT_EQ(user->width, 720);
    EXPECT_EQ(user->height, 1600);
    EXPECT_EQ(user->dpi, 320);

    // By the end of this step start() has run and made its sleep request. Quitting needs the key,
    // so that flag must still be false.
    app.step();
    EXPECT_EQ(d.sleepTimeout, DeviceInfo::kNeverSleep);
    EXPECT_FALSE(d.quitRequested);
    app.pressKey(Key::Escape);
    app.step();
    EXPECT_TRUE(d.quitRequested);
}

}  // namespace
