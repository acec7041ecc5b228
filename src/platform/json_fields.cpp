/*
 * Turns parsed JSON into checked engine values. The readers that take an object and a key look the
 * key up through member, which reports an absent key, a null and a non-object alike, and then
 * return their fallback or an empty list. A value that is found goes through a shared check such
 * as asNumber or asText, or is checked in place. Fallbacks are returned as given, without any
 * range check.
 */
#include "platform/json_fields.h"

#include <cmath>
#include <limits>

namespace engine::json_fields {
namespace {

FieldError fault(const char* key, const char* what) {
    return FieldError(std::string("\"") + key + "\" " + what);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

double asNumber(const Json& v, const char* name) {
    if (!v.is_number()) throw fault(name, "must be a number");
    const double d = v.get<double>();
    // NaN has to be stopped here: comparisons with it are false, so it would slip through the
    // range test in number.
    if (!std::isfinite(d)) throw fault(name, "must be finite");
    return d;
}

std::string asText(const Json& v, const char* name, std::size_t maxBytes) {
    if (!v.is_string()) throw fault(name, "must be a string");
    std::string s = v.get<std::string>();
    if (s.size() > maxBytes) throw fault(name, "is too long");
    return s;
}

std::int64_t asWholeNumber(const Json& v, const char* name, std::int64_t low, std::int64_t high) {
    const double d = asNumber(v, name);
    // A fraction differs from its floor: 2.5 against 2 is refused, while -3.0 passes. Both bounds
    // are inclusive.
    if (d != std::floor(d) || d < static_cast<double>(low) || d > static_cast<double>(high))
        throw FieldError(std::string("\"") + name + "\" must be a whole number from " +
                         std::to_string(low) + " to " + std::to_string(high));
    return static_cast<std::int64_t>(d);
}

const Json* member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    // The pointer leads into the caller's object, so it is valid only while that object lives and
    // keeps the member.
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::string text(const Json& object, const char* key, std::string fallback, bool required) {
    const Json* v = member(object, key);
    if (!v) {
        // A member written as null counts as missing too, but an empty string satisfies
        // `required`.
        if (required) throw FieldError(std::string("missing \"") + key + "\"");
        return fallback;
    }
    return asText(*v, key);
}

double number(const Json& object, const char* key, double fallback, double min, double max) {
    const Json* v = member(object, key);
    if (!v) return fallback;
    const double d = asNumber(*v, key);
    if (d < min || d > max) throw fault(key, "is out of range");
    return d;
}

std::int64_t wholeNumber(const Json& object, const char* key, std::int64_t fallback,
                         std::int64_t min, std::int64_t max) {
    const Json* v = member(object, key);
    if (!v) return fallback;
    return asWholeNumber(*v, key, min, max);
}

bool flag(const Json& object, const char* key, bool fallback) {
    const Json* v = member(object, key);
    if (!v) return fallback;
    // Nothing is converted: 1 and "true" are refused.
    if (!v->is_boolean()) throw fault(key, "must be true or false");
    return v->get<bool>();
}

Vec2 pair(const Json& object, const char* key, Vec2 fallback, float limit) {
    const Json* v = member(object, key);
    if (!v) return fallback;
    // The size is tested before the elements are read, because indexing a const array past its end
    // is undefined.
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
        throw fault(key, "must be a pair of numbers");
    const double x = (*v)[0].get<double>(), y = (*v)[1].get<double>();
    // Checked as doubles, before the narrowing, so a value such as 1e300 is compared with the
    // limit while it is still exact.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > limit || std::fabs(y) > limit)
        throw fault(key, "is out of range");
    return {static_cast<float>(x), static_cast<float>(y)};
}

Color color(const Json& object, const char* key, Color fallback) {
    const Json* v = member(object, key);
    if (!v) return fallback;
    Color c;
    // The type test comes first; on a non-string, get would throw the library's own exception
    // instead of a FieldError.
    if (!v->is_string() || !parseHexColor(v->get<std::string>(), c))
        throw fault(key, "must be a colour like \"#RRGGBB\"");
    return c;
}

std::vector<std::string> texts(const Json& object, const char* key) {
    std::vector<std::string> out;
    const Json* v = member(object, key);
    if (!v) return out;
    if (!v->is_array()) throw fault(key, "must be a list");
    // One bad item rejects the whole list, and the error names the list's key, not the item's
    // position.
    for (const Json& item : *v) out.push_back(asText(item, key));
    return out;
}

std::vector<std::int32_t> wholeNumbers(const Json& object, const char* key) {
    std::vector<std::int32_t> out;
    const Json* v = member(object, key);
    if (!v) return out;
    if (!v->is_array()) throw fault(key, "must be a list");
    for (const Json& item : *v)
        out.push_back(static_cast<std::int32_t>(
            asWholeNumber(item, key, std::numeric_limits<std::int32_t>::min(),
                          std::numeric_limits<std::int32_t>::max())));
    return out;
}

bool parseHexColor(std::string_view s, Color& out) {
    // The length test comes first, so s[0] exists even for an empty text.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // Pair i sits at positions 1 + 2i and 2 + 2i. "#FF8000" has three pairs, giving 255/255,
    // 128/255 and 0, and alpha keeps its preset 1; nine characters give a fourth pair that
    // replaces it.
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const int hi = hexDigit(s[1 + i * 2]), lo = hexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only once every digit has been accepted, so a refused text leaves `out` unchanged.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace engine::json_fields
