/*
 * Turns the JSON catalogue of glasses and stickers into records and copies them into the Fruits
 * component. Parsing reports problems by exception: a bad field throws BadEntry, and the nearest
 * loop or block catches it, logs it and carries on with the entry skipped or a default in its
 * place. The parsed catalogue is loaded once and shared as a constant; fillDecoration then gives
 * the component its own copies and resolves the templates, which need a world.
 */
#include "decoration/decoration_catalogue.h"

#include <limits>
#include <set>

#include "ingredients/fruits.h"
#include "names/template_paths.h"
#include "platform/asset_reader.h"
#include "platform/json_fields.h"
#include "platform/log.h"
#include "platform/world.h"

namespace brimmora {
namespace {

namespace fields = engine::json_fields;
using BadEntry = fields::FieldError;
using json = fields::Json;

const json& field(const json& o, const char* key) {
    // A shared null value stands in for an absent member, so callers can test is_array on the
    // result without a pointer check; being static, it outlives the returned reference.
    static const json kNull;
    const json* v = fields::member(o, key);
    return v ? *v : kNull;
}

std::string textOf(const json& o, const char* key, const std::string& fallback) {
    return fields::text(o, key, fallback);
}

bool flagOf(const json& o, const char* key) {
    return fields::flag(o, key, false);
}

std::int32_t requiredNumber(const json& o, const char* key) {
    if (!fields::member(o, key)) throw BadEntry(std::string("missing \"") + key + "\"");
    return static_cast<std::int32_t>(fields::wholeNumber(o, key, 0,
                                                         std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max()));
}

std::vector<std::int32_t> requiredNumbers(const json& o, const char* key) {
    if (!fields::member(o, key)) throw BadEntry(std::string("missing \"") + key + "\"");
    return fields::wholeNumbers(o, key);
}

// Glasses and stickers are priced with the glass categories (or none).
coastType categoryOf(const json& o) {
    // An absent price gives the empty string, which matches no category and ends in the throw, so
    // an item without a price must say none explicitly.
    const std::string name = textOf(o, "price", "");
    if (name == "glass_s_c") return coastType::glass_s_c;
    if (name == "glass_m_c") return coastType::glass_m_c;
    if (name == "glass_h_c") return coastType::glass_h_c;
    if (name == "none") return coastType::none;
    throw BadEntry("\"price\" must be glass_s_c, glass_m_c, glass_h_c or none");
}

engine::Sprite spriteOf(const json& o, const char* key, engine::Vec2 size) {
    const std::string name = textOf(o, key, "");
    if (name.empty()) throw BadEntry(std::string("missing \"") + key + "\"");
    return engine::makeSprite(name, size);
}

Glasses parseGlass(const json& o, const std::string& prefix) {
    if (!o.is_object()) throw BadEntry("not an object");
    Glasses g;
    g.NumericKey = requiredNumber(o, "number");
    g.keyLock = prefix;
    g.spriteInScene = spriteOf(o, "scene", {kGlassPictureWidth, kGlassPictureHeight});
    g.SpriteButton = spriteOf(o, "button", {kGlassIconWidth, kGlassIconHeight});
    g.coastType = categoryOf(o);
    g.StartLOCKED = flagOf(o, "startLocked");
    return g;
}

Stickers parseSticker(const json& o, const std::string& prefix) {
    if (!o.is_object()) throw BadEntry("not an object");
    Stickers s;
    s.NumericKey = requiredNumber(o, "number");
    s.keyLock = prefix;
    s.Name = textOf(o, "name", "");
    if (s.Name.empty()) throw BadEntry("missing \"name\"");
    const json& pictures = field(o, "pictures");
    // An empty list is refused because the first picture also becomes the button picture, and
    // front() on an empty vector is undefined.
    if (!pictures.is_array() || pictures.empty())
        throw BadEntry("\"pictures\" must list at least one picture");
    for (const json& p : pictures) {
        if (!p.is_string()) throw BadEntry("\"pictures\" holds a non-text");
        s.spListToInstance.push_back(
            engine::makeSprite(p.get<std::string>(), {kStickerPictureSize, kStickerPictureSize}));
    }
    s.buttonSprite = s.spListToInstance.front();
    s.coastType = categoryOf(o);
    s.StartLOCKED = flagOf(o, "startLocked");
    s.DontneedSticker = flagOf(o, "hidden");
    return s;
}

// Runs one parser over a named list. The try sits inside the loop, so a bad entry costs just
// itself: of three entries with a broken second one, the first and third are kept, in order.
template <class Record, class Parse>
std::vector<Record> parseList(const json& root, const char* key, const std::string& prefix,
                              Parse&& parse) {
    std::vector<Record> out;
    const json& list = field(root, key);
    if (!list.is_array()) {
        engine::Log::error(std::string("Decoration catalogue: no \"") + key + "\" list");
        return out;
    }
    // A number is recorded only after its entry has parsed, so a broken entry does not block a
    // later one with the same number. Each call has its own set, since glasses and stickers have
    // different prefixes and may reuse each other's numbers.
    std::set<std::int32_t> numbers;
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            Record r = parse(list[i], prefix);
            // One number, one lock key: a second one would share the first one's lock state.
            if (!numbers.insert(r.NumericKey).second)
                throw BadEntry("number " + std::to_string(r.NumericKey) + " is taken");
            out.push_back(std::move(r));
        } catch (const BadEntry& e) {
            engine::Log::error(std::string("Decoration catalogue: ") + key + " entry " +
                               std::to_string(i) + " skipped: " + e.what());
        }
    }
    return out;
}

}  // namespace

DecorationCatalogue parseDecorationCatalogue(std::string_view source) {
    DecorationCatalogue c;
    const json root = json::parse(source, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::error("Decoration catalogue: not a JSON object; no glasses or stickers");
        return c;
    }
    std::string glassPrefix = "glass_", stickerPrefix = "sticker_";
    try {
        glassPrefix = textOf(root, "glassKeyPrefix", glassPrefix);
        stickerPrefix = textOf(root, "stickerKeyPrefix", stickerPrefix);
        if (glassPrefix == stickerPrefix)
            throw BadEntry("glasses and stickers need different key prefixes");
    } catch (const BadEntry& e) {
        engine::Log::error(std::string("Decoration catalogue: ") + e.what() +
                           "; using glass_ and sticker_");
        // Both prefixes go back to their defaults even when just one was bad; keeping the other
        // could leave the pair equal, for example a glass prefix of "sticker_".
        glassPrefix = "glass_";
        stickerPrefix = "sticker_";
    }
    c.glasses = parseList<Glasses>(root, "glasses", glassPrefix, parseGlass);
    c.stickers = parseList<Stickers>(root, "stickers", stickerPrefix, parseSticker);
    // A sticker's name is its template's: a second sticker of a name would place the first one.
    std::set<std::string> names;
    std::erase_if(c.stickers, [&](const Stickers& s) {
        if (names.insert(s.Name).second) return false;
        engine::Log::error("Decoration catalogue: sticker " + std::to_string(s.NumericKey) +
                           " skipped: the name \"" + s.Name + "\" is taken");
        return true;
    });
    try {
        // When this fails the default list stays empty, and the drinks that fall back to it below
        // get an empty list.
        c.defaultGlasses.numeric_glass = requiredNumbers(root, "defaultGlasses");
    } catch (const BadEntry& e) {
        engine::Log::error(std::string("Decoration catalogue: ") + e.what());
    }
    const json& drinks = field(root, "drinkGlasses");
    if (drinks.is_array()) {
        for (std::size_t i = 0; i < drinks.size(); ++i) {
            numericListFromGlass line = c.defaultGlasses;
            try {
                if (!drinks[i].is_object()) throw BadEntry("not an object");
                line.numeric_glass = requiredNumbers(drinks[i], "glasses");
            } catch (const BadEntry& e) {
                engine::Log::error("Decoration catalogue: drink " + std::to_string(i) +
                                   " gets the default glasses: " + e.what());
            }
            c.drinkGlasses.push_back(std::move(line));
        }
    }
    return c;
}

DecorationCatalogue loadDecorationCatalogue() {
    const std::optional<std::string> text = engine::readAsset("decoration.json");
    if (!text) {
        engine::Log::error("Decoration catalogue: cannot read the asset decoration.json");
        return {};
    }
    return parseDecorationCatalogue(*text);
}

const DecorationCatalogue& decorationCatalogue() {
    static const DecorationCatalogue loaded = loadDecorationCatalogue();
    return loaded;
}

std::string stickerTemplatePath(const Stickers& sticker) {
    return templates::kStickers + sticker.Name;
}

void fillDecoration(Fruits& fruits, const DecorationCatalogue& c, std::size_t drinkCount) {
    const engine::World& world = fruits.world();
    fruits.glassesList = c.glasses;
    fruits.stickersList = c.stickers;
    for (Stickers& s : fruits.stickersList) {
        s.templateObjectToInstantiate = world.loadTemplate(stickerTemplatePath(s));
        if (!s.templateObjectToInstantiate)
            engine::Log::error("Decoration catalogue: no template for sticker \"" + s.Name + "\"");
    }
    fruits.gl_numeric = c.drinkGlasses;
    // The list only grows: with 3 lines and 5 drinks, indexes 3 and 4 get the default list, while
    // lines beyond drinkCount are kept.
    if (fruits.gl_numeric.size() < drinkCount)
        fruits.gl_numeric.resize(drinkCount, c.defaultGlasses);
    fruits.gl_ico.clear();
    for (const Glasses& g : c.glasses) {
        // The number is used as an index, so a negative one has no place, and the upper limit
        // keeps the list to 1001 entries at most. A glass left out here is still in glassesList.
        if (g.NumericKey < 0 || g.NumericKey > 1000) continue;
        const auto at = static_cast<std::size_t>(g.NumericKey);
        // Gaps are filled with default sprites: numbers 1 and 4 give five slots, with 0, 2 and 3
        // left at their default.
        if (fruits.gl_ico.size() <= at) fruits.gl_ico.resize(at + 1);
        fruits.gl_ico[at] = g.SpriteButton;
    }
    fruits.gl_sp.clear();
    // Unlike gl_ico, this list follows catalogue order, so its positions are not glass numbers.
    for (const Glasses& g : c.glasses) fruits.gl_sp.push_back(g.spriteInScene);
    fruits.TemplateGlasses = world.loadTemplate(templates::kGlassEntry);
}

}  // namespace brimmora
