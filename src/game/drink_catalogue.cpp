/*
 * Turns the catalogue text into thing kinds and drinks. Kinds are read first, because each drink's
 * built-in things are checked against them by name. The parsing helpers throw BadEntry at the
 * first bad field, and the loops in parseDrinkCatalogue catch it per entry, so a half-read entry
 * never reaches the result. A drink's index is its place in the source list, not in the loaded
 * vector, so a skipped drink does not renumber those after it.
 */
#include "game/drink_catalogue.h"

#include "game/drink_pages.h"
#include "platform/asset_reader.h"
#include "platform/json_fields.h"
#include "platform/log.h"

namespace brimmora {
namespace {

namespace fields = engine::json_fields;
using fields::color;
using fields::flag;
using fields::Json;
using fields::member;
using fields::pair;
using fields::text;
using BadEntry = fields::FieldError;
using json = Json;

// Wraps the shared reader for the float fields here, which is why number is not among the using
// declarations above. The bounds follow the fallback.
float number(const Json& object, const char* key, float fallback, float min, float max) {
    return static_cast<float>(fields::number(object, key, fallback, min, max));
}

// The match is exact, so "Free" throws. The caller asks only when the key is present, because an
// absent one is valid and means the page's kind.
coctailType unlockOf(const Json& object) {
    const std::string u = text(object, "unlock", "");
    if (u == "free") return coctailType::free;
    if (u == "ads") return coctailType::ads;
    if (u == "coins") return coctailType::coins;
    throw BadEntry("\"unlock\" is not free, ads or coins");
}

// Each optional field passes the value k already holds as its fallback, so the defaults live in
// ThingKind alone.
ThingKind parseThing(const std::string& name, const json& j) {
    if (!j.is_object()) throw BadEntry("not an object");
    ThingKind k;
    k.name = name;
    k.sprite = text(j, "sprite", "", true);
    k.size = pair(j, "size", k.size, 20);
    // One bad side is enough: a size of 1 by 0 rejects the kind.
    if (k.size.x <= 0 || k.size.y <= 0) throw BadEntry("\"size\" must be positive");
    // A missing shape means circle, but an unknown word throws and does not fall back to it.
    const std::string shape = text(j, "shape", "circle");
    if (shape == "circle")
        k.shape = ThingShape::Circle;
    else if (shape == "box")
        k.shape = ThingShape::Box;
    else
        throw BadEntry("\"shape\" must be \"circle\" or \"box\"");
    k.mass = number(j, "mass", k.mass, 0.01f, 1e4f);
    k.buoyancy = number(j, "buoyancy", k.buoyancy, 0, 20);
    k.liquidDrag = number(j, "drag", k.liquidDrag, 0, 100);
    k.destroyColor = color(j, "destroyColor", k.destroyColor);
    k.dgScaleFactor = number(j, "sliceScale", k.dgScaleFactor, 0.01f, 20);
    k.isTubule = flag(j, "isTubule", k.isTubule);
    k.emptyGrace = number(j, "emptyGrace", k.emptyGrace, 0, 1e4f);
    return k;
}

// The catalogue passed in must already hold its thing kinds; its drinks may still be incomplete.
DrinkRecipe parseDrink(int index, const json& j, const DrinkCatalogue& catalogue) {
    if (!j.is_object()) throw BadEntry("not an object");
    DrinkRecipe r;
    r.index = index;
    r.name = text(j, "name", "", true);
    r.nameChinese = text(j, "nameChinese", "");
    r.pourSound = text(j, "pourSound", r.pourSound);
    r.outflowSound = text(j, "outflowSound", r.outflowSound);
    r.bubblesSound = text(j, "bubblesSound", "");
    r.shakeSound = text(j, "shakeSound", "");
    r.thingsSound = text(j, "thingsSound", "");
    r.bodyColor = color(j, "bodyColor", r.bodyColor);
    r.deepColor = color(j, "deepColor", r.deepColor);
    r.surfaceColor = color(j, "surfaceColor", r.surfaceColor);
    r.bubbles = flag(j, "bubbles", r.bubbles);
    r.foam = flag(j, "foam", r.foam);
    // Without this key the drink simply has no built-in things; a value that is not a list rejects
    // the whole drink.
    if (const json* list = member(j, "builtIn")) {
        if (!list->is_array()) throw BadEntry("\"builtIn\" is not a list");
        for (const json& entry : *list) {
            if (!entry.is_object()) throw BadEntry("a built-in thing is not an object");
            BuiltInThing b;
            b.kind = text(entry, "thing", "", true);
            // A kind that was itself skipped as bad is unknown here too, so one bad thing also
            // takes out every drink that lists it.
            if (!catalogue.thing(b.kind)) throw BadEntry("unknown thing \"" + b.kind + "\"");
            b.position = pair(entry, "position", {}, 100);
            b.rotation = number(entry, "rotation", 0, -3600, 3600);
            r.builtIn.push_back(std::move(b));
        }
    }
    if (member(j, "unlock")) {
        // Caught here and not by the caller, so a bad unlock costs only that field: r.unlock stays
        // empty and unlockKind falls back to the page.
        try {
            r.unlock = unlockOf(j);
        } catch (const BadEntry& e) {
            engine::Log::error("Drink catalogue: drink " + std::to_string(index) + ": " + e.what() +
                               "; its page's kind is used");
        }
    }
    return r;
}

}  // namespace

// The map's transparent comparison finds the name without building a string. The pointer leads
// into the map: adding kinds leaves it valid, removing that kind or destroying the catalogue does
// not.
const ThingKind* DrinkCatalogue::thing(std::string_view name) const {
    auto it = things.find(name);
    return it == things.end() ? nullptr : &it->second;
}

int DrinkCatalogue::drinkCount() const {
    // The last drink has the highest index. If drink 2 of 0 to 3 was skipped, three drinks are
    // loaded but the result is 4, so an index must not be used as a position in the vector. A
    // skipped drink at the end is not counted.
    return drinks.empty() ? 0 : drinks.back().index + 1;
}

// The recipe's own kind wins; otherwise the index decides, through the page it falls on.
coctailType DrinkRecipe::unlockKind() const {
    return unlock ? *unlock : drink_pages::pageUnlockKind(index);
}

DrinkCatalogue parseDrinkCatalogue(std::string_view source) {
    DrinkCatalogue catalogue;
    // The last argument turns off the parser's exceptions, so broken text comes back as a
    // discarded value, tested below.
    const json root = json::parse(source, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::error("Drink catalogue: not a JSON object; no drinks loaded");
        return catalogue;
    }
    // Leaving this section out is allowed: drinks without built-in things still load.
    if (const json* things = member(root, "things"); things && things->is_object()) {
        for (const auto& [name, entry] : things->items()) {
            try {
                catalogue.things.emplace(name, parseThing(name, entry));
            } catch (const BadEntry& e) {
                engine::Log::error("Drink catalogue: thing \"" + name + "\" skipped: " + e.what());
            }
        }
    }
    const json* drinks = member(root, "drinks");
    if (!drinks || !drinks->is_array()) {
        engine::Log::error("Drink catalogue: no \"drinks\" list");
        // The kinds read so far are still returned, with no drinks.
        return catalogue;
    }
    std::size_t count = drinks->size();
    if (count > static_cast<std::size_t>(drink_pages::kCapacity)) {
        engine::Log::error("Drink catalogue: " + std::to_string(count) +
                           " drinks, but the selection screen holds " +
                           std::to_string(drink_pages::kCapacity) + "; drinks " +
                           std::to_string(drink_pages::kCapacity) + " and later are left out");
        // Only the tail is cut: indices 0 to kCapacity - 1 are still parsed.
        count = drink_pages::kCapacity;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        try {
            catalogue.drinks.push_back(parseDrink(index, (*drinks)[i], catalogue));
        } catch (const BadEntry& e) {
            engine::Log::error("Drink catalogue: drink " + std::to_string(index) +
                               " skipped: " + e.what());
        }
    }
    return catalogue;
}

DrinkCatalogue loadDrinkCatalogue() {
    const std::optional<std::string> source = engine::readAsset("drinks.json");
    if (!source) {
        engine::Log::error("Drink catalogue: cannot read the asset drinks.json");
        return {};
    }
    // The parser gets a view of the text, which source keeps alive until the call returns.
    return parseDrinkCatalogue(*source);
}

}  // namespace brimmora
