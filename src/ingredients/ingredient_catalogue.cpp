#include "ingredients/ingredient_catalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "menus/select_ui.h"
#include "platform/asset_folder.h"
#include "platform/log.h"

namespace brimmora {
namespace {

using GlobalStatsLib::coastType;
using nlohmann::json;

struct BadEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

coastType priceCategory(const std::string& name) {
    if (name == "none") return coastType::none;
    if (name == "fruit") return coastType::fruit;
    if (name == "fruitMedium") return coastType::fruitMedium;
    if (name == "fruitHard") return coastType::fruitHard;
    throw BadEntry("price \"" + name + "\" is not none, fruit, fruitMedium or fruitHard");
}

template <class T>
T get(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        throw BadEntry(std::string("\"") + key + "\" has the wrong type");
    }
}

IngredientButtonData parseButton(const json& j) {
    if (!j.is_object()) throw BadEntry("not an object");
    IngredientButtonData b;
    b.name = get<std::string>(j, "name", "");
    if (b.name.empty()) throw BadEntry("no \"name\"");
    b.price = priceCategory(get<std::string>(j, "price", "fruit"));
    b.locked = get<bool>(j, "locked", b.locked);
    b.ice = get<bool>(j, "ice", b.ice);
    b.stockScores = get<double>(j, "stockScores", b.stockScores);
    if (!(b.stockScores >= 0 && b.stockScores <= 1000))
        throw BadEntry("\"stockScores\" out of range");
    b.things = get<std::vector<std::string>>(j, "things", {});
    if (b.things.empty() || b.things.size() > 3) throw BadEntry("needs one to three \"things\"");
    b.icon = get<std::string>(j, "icon", "");
    return b;
}

std::vector<IngredientButtonData> parseButtons(const json& root, const char* key) {
    std::vector<IngredientButtonData> out;
    auto it = root.find(key);
    if (it == root.end() || !it->is_array()) {
        engine::Log::error(std::string("Ingredient catalogue: no list \"") + key + "\"");
        return out;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        try {
            out.push_back(parseButton((*it)[i]));
        } catch (const BadEntry& e) {
            engine::Log::error(std::string("Ingredient catalogue: ") + key + "[" +
                               std::to_string(i) + "] skipped: " + e.what());
        }
    }
    return out;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

IngredientCatalogue parseIngredientCatalogue(std::string_view text) {
    IngredientCatalogue out;
    json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        engine::Log::error("Ingredient catalogue: not a JSON object; no ingredients");
        return out;
    }
    try {
        out.thingMassScale = get<float>(root, "thingMassScale", 1);
    } catch (const BadEntry& e) {
        engine::Log::error(std::string("Ingredient catalogue: ") + e.what());
    }
    if (!(out.thingMassScale > 0 && out.thingMassScale <= 100)) {
        engine::Log::error("Ingredient catalogue: \"thingMassScale\" out of range; 1 is used");
        out.thingMassScale = 1;
    }
    if (auto slice = root.find("slice"); slice != root.end() && slice->is_object()) {
        try {
            out.sliceSprites = get<std::vector<std::string>>(*slice, "sprites", {});
            auto size = get<std::vector<float>>(*slice, "size", {});
            if (size.size() == 2 && size[0] > 0 && size[1] > 0) out.sliceSize = {size[0], size[1]};
        } catch (const BadEntry& e) {
            engine::Log::error(std::string("Ingredient catalogue: slice: ") + e.what());
        }
    }
    out.buttons = parseButtons(root, "buttons");
    out.top = parseButtons(root, "top");
    return out;
}

IngredientCatalogue loadIngredientCatalogue(const std::filesystem::path& file) {
    std::string text = readFile(file);
    if (text.empty()) {
        engine::Log::error("Ingredient catalogue: cannot read " + file.string());
        return {};
    }
    return parseIngredientCatalogue(text);
}

std::filesystem::path defaultIngredientCataloguePath() {
    return engine::assetFolder() / "ingredients.json";
}

coctailType selectionUnlockKind(int index, int count) {
    if (SelectUI::alwaysFree(index, count)) return coctailType::free;
    return index < count / 2 ? coctailType::ads : coctailType::coins;
}

std::vector<coctailType> drinkUnlockKinds(std::string_view drinksJson) {
    std::vector<coctailType> out;
    json root = json::parse(drinksJson, nullptr, false);
    const json* drinks = root.is_object() && root.contains("drinks") ? &root["drinks"] : nullptr;
    if (!drinks || !drinks->is_array()) return out;
    const int count = static_cast<int>(drinks->size());
    for (int i = 0; i < count; ++i) {
        coctailType kind = selectionUnlockKind(i, count);
        const json& d = (*drinks)[static_cast<std::size_t>(i)];
        if (d.is_object() && d.contains("unlock")) {
            const json& u = d["unlock"];
            if (u == "free")
                kind = coctailType::free;
            else if (u == "ads")
                kind = coctailType::ads;
            else if (u == "coins")
                kind = coctailType::coins;
            else
                engine::Log::error(
                    "Drink catalogue: drink " + std::to_string(i) +
                    ": \"unlock\" is not free, ads or coins; the page's kind is used");
        }
        out.push_back(kind);
    }
    return out;
}

}  // namespace brimmora
