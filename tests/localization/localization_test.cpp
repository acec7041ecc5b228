/*
 * Checks the game's text table against a full copy of its keys and its English and Chinese
 * strings. A lookup goes through the shared Localization::inst() and picks its column from the
 * static LanguageManager::mLanguage, so a test sets the language first, through a manager or
 * directly, and then reads. The rows serve both for the texts and for the order of the keys.
 * GetLanguage stands apart: it depends on the device's language and not on the manager's.
 */
#include <gtest/gtest.h>

#include <vector>

#include "localization/language_manager.h"
#include "localization/localization.h"
#include "platform/headless/headless_app.h"

namespace {

using brimmora::Language;
using brimmora::LanguageManager;
using brimmora::Localization;

// One expected table entry. A key added to the game's table needs a row here at the same position,
// since the order and the number of rows are compared as well as the texts.
struct Row {
    const char* key;
    const char* english;
    const char* chinese;
};

// Every key of the table in the order it is filled, with both texts as the player reads them.
const std::vector<Row> kRows = {
    {"ShowAdDesc", "Whether to obtain new free drink materials?", "是否获得新的免费饮料原料?"},
    {"do", "Yes", "是"},
    {"ErrAds", "Failed to load the video. Check internet connection", "加载失败。检查互联网连接"},
    {"PrivPolice", "Privacy Policy", "隐私政策"},
    {"share", "Share", "分享"},
    {"appName", "Brimmora", "Brimmora"},
    {"shake", "Shake!!!", "摇动!!!"},
    {"main_add", "Do you want to get gold coins for free?", "你想免费获取50金币吗?"},
    {"main_need", "Do you want to get gold coins for free?", "你想免费获取50金币吗?"},
    {"selector_buy", "The drink cost 50 coins. Buy?", "饮料 50 需要花费金币，买吗?"},
    {"game_bay", "The additive cost 20 coins. Buy?", "饮料 20 需要花费金币，买吗?"},
    {"game_bay_m", "The additive cost 25 coins. Buy?", "饮料 25 需要花费金币，买吗?"},
    {"game_bay_h", "The additive cost 30 coins. Buy?", "饮料 30 需要花费金币，买吗?"},
    {"glass_s", "The glass cost 20 coins. Buy?", "玻璃杯 20 需要花费金币，买吗?"},
    {"glass_m", "The glass cost 25 coins. Buy?", "玻璃杯 25 需要花费金币，买吗?"},
    {"glass_h", "The glass cost 30 coins. Buy?", "玻璃杯 30 需要花费金币，买吗?"},
    {"stick_s", "The sticker cost 20 coins. Buy?", "贴纸 20 需要花费金币，买吗?"},
    {"stick_m", "The sticker cost 25 coins. Buy?", "贴纸 25 需要花费金币，买吗?"},
    {"stick_h", "The sticker cost 30 coins. Buy?", "贴纸 30 需要花费金币，买吗?"},
    {"stickerErr", "You can not add sticker, the glass is not selected!",
     "无法添加贴纸，还未选择玻璃杯!"},
    {"errFruits", "Maximum fruit reached!", "已达到最大水果数量!"},
};

class LocalizationTest : public ::testing::Test {
  protected:
    // Creating the manager is enough to switch the language: lookups made straight afterwards use
    // it, with no frame run in between.
    void runIn(Language language) {
        app.world().createObject("LanguageManager").addComponent<LanguageManager>(language);
    }
    engine::HeadlessApp app;
};

TEST_F(LocalizationTest, EveryKeyInEnglish) {
    runIn(Language::English);
    for (const Row& row : kRows)
        EXPECT_EQ(Localization::inst().GetString(row.key), row.english) << row.key;
}

TEST_F(LocalizationTest, EveryKeyInChinese) {
    runIn(Language::Chinese);
    for (const Row& row : kRows)
        EXPECT_EQ(Localization::inst().GetString(row.key), row.chinese) << row.key;
}

// Comparing the key list as a vector catches a missing, extra, repeated or moved key. The
// dictionary's size is checked separately, because an entry stored there without being listed in
// keys would not show in the first comparison.
TEST_F(LocalizationTest, TheTableHoldsExactlyTheseKeysInThisOrder) {
    std::vector<std::string> expected;
    for (const Row& row : kRows) expected.push_back(row.key);
    EXPECT_EQ(Localization::inst().keys, expected);
    EXPECT_EQ(Localization::inst().LocalizationDict.size(), kRows.size());
}

// English is the value in force before a manager has been created, so a text looked up that early
// is still readable.
TEST_F(LocalizationTest, BeforeAnyManagerEveryLookupIsEnglish) {
    EXPECT_EQ(LanguageManager::mLanguage, Language::English);
    EXPECT_EQ(Localization::inst().GetString("do"), "Yes");
}

TEST_F(LocalizationTest, AMissingKeyIsAParseErrorInBothLanguages) {
    for (Language language : {Language::English, Language::Chinese}) {
        LanguageManager::mLanguage = language;
        // Most of these are near misses of real keys: "Share" and "SHAKE" differ from "share" and
        // "shake" in case, and "main_add " has a trailing space. Lookup is exact, with no trimming
        // or case folding, and a miss gives a fixed text instead of the key.
        for (const char* key : {"Share", "missing", "", "main_add ", "SHAKE"})
            EXPECT_EQ(Localization::inst().GetString(key), "parse error") << key;
    }
}

TEST_F(LocalizationTest, TheDeviceLanguageFormat) {
    struct Case {
        const char* device;
        brimmora::stringFormatLang format;
    };
    // Ukrainian shares the Russian format, while Chinese falls to English like other unlisted
    // names. The lower-case "russian" also gives English, so the device's name is compared
    // exactly.
    const Case cases[] = {{"Russian", brimmora::stringFormatLang::Russian},
                          {"Ukrainian", brimmora::stringFormatLang::Russian},
                          {"English", brimmora::stringFormatLang::English},
                          {"Chinese", brimmora::stringFormatLang::English},
                          {"russian", brimmora::stringFormatLang::English}};
    for (const Case& c : cases) {
        // The same Localization instance answers for every row, so the device's language must be
        // read on each call and not kept from the first one.
        app.world().device().systemLanguage = c.device;
        EXPECT_EQ(Localization::inst().GetLanguage(), c.format) << c.device;
    }
}

}  // namespace
