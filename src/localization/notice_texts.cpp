/*
 * Uses the exact English text of a notice as its key to the Chinese one, so a wording changed
 * where the notice is raised must change in this table too.
 */
#include "localization/notice_texts.h"

#include <string_view>
#include <utility>

#include "localization/language_manager.h"

namespace brimmora {

namespace {

constexpr std::pair<std::string_view, std::string_view> kChinese[] = {
    {"Progress cannot be saved", "无法保存进度"},
    {"Progress will not be saved: the save file is read-only", "进度不会被保存：存档文件为只读"},
    {"Camera access was not allowed", "未允许使用相机"},
    {"No camera found", "未找到相机"},
    {"Saved in", "已保存到"},
    {"The picture could not be saved", "无法保存图片"},
    {"Picture downloaded", "图片已下载"},
    {"The picture could not be shared", "无法分享图片"},
};

}  // namespace

std::string noticeInLanguage(const std::string& english) {
    if (LanguageManager::mLanguage != Language::Chinese) return english;
    // Only a full match counts: "Saved in" followed by a folder name falls through and stays
    // English.
    for (const auto& [en, zh] : kChinese)
        if (en == english) return std::string(zh);
    return english;
}

}  // namespace brimmora
