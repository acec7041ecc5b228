/*
 * Holds the dialog texts by key and picks one by the current language. The constructor fills the
 * table through add, with prices and the coin reward already written into the sentences, so a
 * lookup does no formatting. The language is read at each lookup, so a switch needs no rebuild,
 * while a price changed later would not reach the stored texts.
 */
#include "localization/localization.h"

#include "coins/global_stats.h"
#include "coins/number_text.h"
#include "localization/language_manager.h"
#include "platform/world.h"

namespace brimmora {
namespace {

std::string price(coastType type) {
    return numberText(GlobalStats::GetPrceForType(type));
}

}  // namespace

Localization& Localization::inst() {
    // The table holds only fixed texts and fixed prices, so one table serves every world.
    static Localization table;
    return table;
}

Localization::Localization() {
    const std::string coins = numberText(GlobalStats::popMoneyCoins);
    // Shared by main_add and main_need, which ask the same question.
    const std::string freeCoinsZh = "你想免费获取" + coins + "金币吗?";

    add("ShowAdDesc", "Whether to obtain new free drink materials?", "是否获得新的免费饮料原料?");
    add("do", "Yes", "是");
    add("ErrAds", "Failed to load the video. Check internet connection",
        "加载失败。检查互联网连接");
    add("PrivPolice", "Privacy Policy", "隐私政策");
    add("share", "Share", "分享");
    add("appName", "Brimmora", "Brimmora");
    add("shake", "Shake!!!", "摇动!!!");
    add("main_add", "Do you want to get gold coins for free?", freeCoinsZh);
    add("main_need", "Do you want to get gold coins for free?", freeCoinsZh);
    // A purchase question with the price of its category.
    const auto addPurchase = [this](const char* key, const std::string& item,
                                    const std::string& itemZh, coastType type) {
        // With a price text of 50, selector_buy becomes "The drink cost 50 coins. Buy?".
        add(key, item + " cost " + price(type) + " coins. Buy?",
            itemZh + " " + price(type) + " 需要花费金币，买吗?");
    };
    addPurchase("selector_buy", "The drink", "饮料", coastType::drink);
    addPurchase("game_bay", "The additive", "饮料", coastType::fruit);
    addPurchase("game_bay_m", "The additive", "饮料", coastType::fruitMedium);
    addPurchase("game_bay_h", "The additive", "饮料", coastType::fruitHard);
    addPurchase("glass_s", "The glass", "玻璃杯", coastType::glass_s_c);
    addPurchase("glass_m", "The glass", "玻璃杯", coastType::glass_m_c);
    addPurchase("glass_h", "The glass", "玻璃杯", coastType::glass_h_c);
    // Stickers are priced by the glass categories, so stick_s quotes the same price as glass_s,
    // and likewise for m and h.
    addPurchase("stick_s", "The sticker", "贴纸", coastType::glass_s_c);
    addPurchase("stick_m", "The sticker", "贴纸", coastType::glass_m_c);
    addPurchase("stick_h", "The sticker", "贴纸", coastType::glass_h_c);
    add("stickerErr", "You can not add sticker, the glass is not selected!",
        "无法添加贴纸，还未选择玻璃杯!");
    add("errFruits", "Maximum fruit reached!", "已达到最大水果数量!");
}

// Each key must be added once: for a repeat, emplace keeps the first texts while keys lists the
// key twice.
void Localization::add(std::string key, std::string english, std::string chinese) {
    // The key is copied here because the next line moves it away.
    keys.push_back(key);
    LocalizationDict.emplace(std::move(key), StrFormat{std::move(english), std::move(chinese)});
}

std::string Localization::GetString(const std::string& key) const {
    auto it = LocalizationDict.find(key);
    // An unknown key gives kMissing and, unlike operator[], adds no entry.
    if (it == LocalizationDict.end()) return kMissing;
    return LanguageManager::mLanguage == Language::Chinese ? it->second.RuBody : it->second.EngBody;
}

// Asks the device, not LanguageManager::mLanguage, so its answer can differ from the language
// GetString uses.
stringFormatLang Localization::GetLanguage() const {
    engine::World* world = engine::World::currentOrNull();
    const std::string language = world ? world->device().systemLanguage : "";
    return language == "Russian" || language == "Ukrainian" ? stringFormatLang::Russian
                                                            : stringFormatLang::English;
}

}  // namespace brimmora
