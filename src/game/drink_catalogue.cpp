#include "game/drink_catalogue.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/asset_folder.h"
#include "platform/log.h"

namespace brimmora {
namespace {

using nlohmann::json;

struct BadEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const json* member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::string text(const json& object, const char* key, std::string fallback, bool required = false) {
    const json* v = member(object, key);
    if (!v) {
        if (required) throw BadEntry(std::string("missing \"") + key + "\"");
        return fallback;
    }
    if (!v->is_string()) throw BadEntry(std::string("\"") + key + "\" is not a text");
    return v->get<std::string>();
}

float number(const json& object, const char* key, float fallback, float min, float max) {
    const json* v = member(object, key);
    if (!v) return fallback;
    if (!v->is_number()) throw BadEntry(std::string("\"") + key + "\" is not a number");
    const double d = v->get<double>();
    if (!std::isfinite(d) || d < min || d > max)
        throw BadEntry(std::string("\"") + key + "\" is out of range");
    return static_cast<float>(d);
}

bool flag(const json& object, const char* key, bool fallback) {
    const json* v = member(object, key);
    if (!v) return fallback;
    if (!v->is_boolean()) throw BadEntry(std::string("\"") + key + "\" is not true or false");
    return v->get<bool>();
}

engine::Vec2 vec2(const json& object, const char* key, engine::Vec2 fallback, float limit) {
    const json* v = member(object, key);
    if (!v) return fallback;
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
        throw BadEntry(std::string("\"") + key + "\" is not a pair of numbers");
    const double x = (*v)[0].get<double>(), y = (*v)[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > limit || std::fabs(y) > limit)
        throw BadEntry(std::string("\"") + key + "\" is out of range");
    return {static_cast<float>(x), static_cast<float>(y)};
}

engine::Color color(const json& object, const char* key, engine::Color fallback) {
    const json* v = member(object, key);
    if (!v) return fallback;
    engine::Color c;
    if (!v->is_string() || !parseHexColor(v->get<std::string>(), c))
        throw BadEntry(std::string("\"") + key + "\" is not a colour like \"#RRGGBB\"");
    return c;
}

ThingKind parseThing(const std::string& name, const json& j) {
    if (!j.is_object()) throw BadEntry("not an object");
    ThingKind k;
    k.name = name;
    k.sprite = text(j, "sprite", "", true);
    k.size = vec2(j, "size", k.size, 20);
    if (k.size.x <= 0 || k.size.y <= 0) throw BadEntry("\"size\" must be positive");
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

DrinkRecipe parseDrink(int index, const json& j, const DrinkCatalogue& catalogue) {
    if (!j.is_object()) throw BadEntry("not an object");
    DrinkRecipe r;
    r.index = index;
    r.name = text(j, "name", "", true);
    r.nameChinese = text(j, "nameChinese", "");
    r.pourSound = text(j, "pourSound", "", true);
    r.outflowSound = text(j, "outflowSound", r.outflowSound);
    r.bubblesSound = text(j, "bubblesSound", "");
    r.shakeSound = text(j, "shakeSound", "");
    r.thingsSound = text(j, "thingsSound", "");
    r.bodyColor = color(j, "bodyColor", r.bodyColor);
    r.deepColor = color(j, "deepColor", r.deepColor);
    r.surfaceColor = color(j, "surfaceColor", r.surfaceColor);
    r.bubbles = flag(j, "bubbles", r.bubbles);
    r.foam = flag(j, "foam", r.foam);
    if (const json* list = member(j, "builtIn")) {
        if (!list->is_array()) throw BadEntry("\"builtIn\" is not a list");
        for (const json& entry : *list) {
            if (!entry.is_object()) throw BadEntry("a built-in thing is not an object");
            BuiltInThing b;
            b.kind = text(entry, "thing", "", true);
            if (!catalogue.thing(b.kind)) throw BadEntry("unknown thing \"" + b.kind + "\"");
            b.position = vec2(entry, "position", {}, 100);
            b.rotation = number(entry, "rotation", 0, -3600, 3600);
            r.builtIn.push_back(std::move(b));
        }
    }
    return r;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

const ThingKind* DrinkCatalogue::thing(std::string_view name) const {
    auto it = things.find(name);
    return it == things.end() ? nullptr : &it->second;
}

bool parseHexColor(std::string_view s, engine::Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const int hi = hexDigit(s[1 + i * 2]), lo = hexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

DrinkCatalogue parseDrinkCatalogue(std::string_view source) {
    DrinkCatalogue catalogue;
    const json root = json::parse(source, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::error("Drink catalogue: not a JSON object; no drinks loaded");
        return catalogue;
    }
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
        return catalogue;
    }
    for (std::size_t i = 0; i < drinks->size(); ++i) {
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

DrinkCatalogue loadDrinkCatalogue(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::error("Drink catalogue: cannot read " + file.string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseDrinkCatalogue(text.str());
}

std::filesystem::path defaultDrinkCataloguePath() {
    return engine::assetFolder() / "drinks.json";
}

}  // namespace brimmora
