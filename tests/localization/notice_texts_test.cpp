// The game's own notices follow the run's language: Chinese in a Chinese run, English otherwise
// (a Russian device too), and the store's notices are toasted through them.

#include <gtest/gtest.h>

#include <string>

#include "app/content/content.h"
#include "localization/language_manager.h"
#include "localization/notice_texts.h"
#include "platform/headless/headless_app.h"
#include "platform/store_notice.h"
#include "platform/world.h"

namespace {

using brimmora::Language;
using brimmora::LanguageManager;

struct NoticeTexts : ::testing::Test {
    // The language is static and outlives the test, so it goes back to English here; otherwise the
    // next test in the program would start in Chinese.
    ~NoticeTexts() override { LanguageManager::mLanguage = Language::English; }
};

TEST_F(NoticeTexts, ChineseInAChineseRunEnglishOtherwise) {
    const std::pair<const char*, const char*> notices[] = {
        {"Progress cannot be saved", "无法保存进度"},
        {"Progress will not be saved: the save file is read-only",
         "进度不会被保存：存档文件为只读"},
        {"Camera access was not allowed", "未允许使用相机"},
        {"No camera found", "未找到相机"},
    };
    for (const auto& [english, chinese] : notices) {
        // The language is set before each lookup, and the same English text serves as the key both
        // times: in English it comes back as it is, in Chinese as its translation.
        LanguageManager::mLanguage = Language::English;
        EXPECT_EQ(brimmora::noticeInLanguage(english), english);
        LanguageManager::mLanguage = Language::Chinese;
        EXPECT_EQ(brimmora::noticeInLanguage(english), chinese);
    }
    // The loop ends with the language still Chinese, so this shows that a text without a
    // translation comes back unchanged rather than empty.
    EXPECT_EQ(brimmora::noticeInLanguage("Something else"), "Something else");
}

TEST_F(NoticeTexts, TheStoresNoticesAreWordedByTheGame) {
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f}};
    brimmora::content::registerAll(app.world());
    const auto& wording = app.world().service<engine::StoreNotice>().wording;
    ASSERT_TRUE(wording);
    // The language changes only after the wording was fetched, so the check passes only if the
    // wording looks at the language on every call.
    LanguageManager::mLanguage = Language::Chinese;
    EXPECT_EQ(wording("Progress cannot be saved"), "无法保存进度");
}

}  // namespace
