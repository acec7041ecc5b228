/*
 * Turns the ingredient JSON into button records and slice settings, keeping each failure as small
 * as it can. The field parsers throw BadEntry, which is caught per button or for the slice block,
 * so one bad entry costs only itself. A missing list gives an empty one, and an unreadable root
 * gives the catalogue's defaults.
 */
#include "ingredients/ingredient_catalogue.h"

#include "platform/asset_reader.h"
#include "platform/json_fields.h"
#include "platform/log.h"

namespace brimmora {
namespace {

namespace fields = engine::json_fields;
using BadEntry = fields::FieldError;
using GlobalStatsLib::coastType;
using json = fields::Json;

coastType priceCategory(const std::string& name) {
    if (name == "none") return coastType::none;
    if (name == "fruit") return coastType::fruit;
    if (name == "fruitMedium") return coastType::fruitMedium;
    if (name == "fruitHard") return coastType::fruitHard;
    throw BadEntry("price \"" + name + "\" is not none, fruit, fruitMedium or fruitHard");
}

IngredientButtonData parseButton(const json& j) {
    if (!j.is_object()) throw BadEntry("not an object");
    IngredientButtonData b;
    b.name = fields::text(j, "name", "");
    if (b.name.empty()) throw BadEntry("no \"name\"");
    b.price = priceCategory(fields::text(j, "price", "fruit"));
    b.locked = fields::flag(j, "locked", b.locked);
    b.ice = fields::flag(j, "ice", b.ice);
    b.stockScores = fields::number(j, "stockScores", b.stockScores, 0, 1000);
    b.things = fields::texts(j, "things");
    // An empty list would leave the button with nothing to spawn, so it is refused here along with
    // lists longer than three.
    if (b.things.empty() || b.things.size() > 3) throw BadEntry("needs one to three \"things\"");
    b.icon = fields::text(j, "icon", "");
    return b;
}

std::vector<IngredientButtonData> parseButtons(const json& root, const char* key) {
    std::vector<IngredientButtonData> out;
    auto it = root.find(key);
    if (it == root.end() || !it->is_array()) {
        engine::Log::error(std::string("Ingredient catalogue: no list \"") + key + "\"");
        return out;
    }
    // The try sits inside the loop so the entries after a bad one still load. The logged index is
    // the position in the JSON list, which differs from the position in the result once an entry
    // has been skipped.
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

}  // namespace

IngredientCatalogue parseIngredientCatalogue(std::string_view text) {
    IngredientCatalogue out;
    // With exceptions off, malformed text yields a discarded value, which is not an object either,
    // so syntax errors and a wrong root share the branch below.
    json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        engine::Log::error("Ingredient catalogue: not a JSON object; no ingredients");
        return out;
    }
    if (auto slice = root.find("slice"); slice != root.end() && slice->is_object()) {
        try {
            // The sprites are stored before the size is read, so a bad size still leaves the names
            // in place.
            out.sliceSprites = fields::texts(*slice, "sprites");
            const engine::Vec2 size = fields::pair(*slice, "size", out.sliceSize, 20);
            // A size that is zero or negative on either axis is ignored as a whole, and the
            // default stays.
            if (size.x > 0 && size.y > 0) out.sliceSize = size;
        } catch (const BadEntry& e) {
            engine::Log::error(std::string("Ingredient catalogue: slice: ") + e.what());
        }
    }
    out.buttons = parseButtons(root, "buttons");
    out.top = parseButtons(root, "top");
    return out;
}

IngredientCatalogue loadIngredientCatalogue() {
    const std::optional<std::string> text = engine::readAsset("ingredients.json");
    if (!text) {
        engine::Log::error("Ingredient catalogue: cannot read the asset ingredients.json");
        return {};
    }
    return parseIngredientCatalogue(*text);
}

}  // namespace brimmora
