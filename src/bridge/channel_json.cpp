/*
 * Reads a JSON text into the members of its top-level object without building a document tree.
 * readChannelJson runs the parser over a handler that tracks nesting depth and stores what it
 * meets at depth one. Strings and booleans keep their value, other kinds only their type's name.
 * Malformed text or another top-level value gives no result, with the reason in `error` if given.
 */
#include "bridge/channel_json.h"

#include <cstddef>
#include <nlohmann/json.hpp>

namespace brimmora {
namespace {

using json = nlohmann::json;

// Collects the members of the top-level object; everything below it is counted, not kept.
class TopLevelMembers : public nlohmann::json_sax<json> {
  public:
    ChannelJsonObject object;
    std::string error;
    bool topIsObject = false;

    bool null() override { return scalar(OtherJsonType{"null"}); }
    bool boolean(bool value) override { return scalar(value); }
    bool number_integer(number_integer_t) override { return scalar(OtherJsonType{"number"}); }
    bool number_unsigned(number_unsigned_t) override { return scalar(OtherJsonType{"number"}); }
    bool number_float(number_float_t, const string_t&) override {
        return scalar(OtherJsonType{"number"});
    }
    bool string(string_t& value) override { return scalar(std::move(value)); }
    bool binary(binary_t&) override { return scalar(OtherJsonType{"binary"}); }

    bool start_object(std::size_t) override {
        if (depth_ == 0) topIsObject = true;
        // Tested before depth_ grows, since the object is a value of the level around it. In
        // {"a":{"b":1}} the inner brace comes at depth 1 and stores "a" as an object; "b" and 1
        // then come at depth 2 and are passed over.
        if (depth_ == 1) set(OtherJsonType{"object"});
        ++depth_;
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth_ == 1) set(OtherJsonType{"array"});
        ++depth_;
        return true;
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool key(string_t& name) override {
        // Held until its value arrives; nested names must not replace it.
        if (depth_ == 1) key_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        error = e.what();
        return false;
    }

  private:
    bool scalar(ChannelJsonValue value) {
        // A bare top-level value such as 5 comes at depth 0 and is dropped, so the text parses but
        // is refused later as no object.
        if (depth_ == 1) set(std::move(value));
        return true;
    }
    void set(ChannelJsonValue value) {
        // Elements of a top-level array also come at depth 1 but have no key, hence the test. For
        // a repeated key the last value wins.
        if (topIsObject) object.members.insert_or_assign(key_, std::move(value));
    }

    std::size_t depth_ = 0;
    std::string key_;
};

}  // namespace

std::optional<ChannelJsonObject> readChannelJson(std::string_view text, std::string* error) {
    TopLevelMembers reader;
    bool parsed = false;
    // The parser takes a NUL byte for the end of the text: a message holding one is not JSON.
    if (text.find('\0') != std::string_view::npos) {
        if (error) *error = "not JSON";
        return std::nullopt;
    }
    try {
        parsed = json::sax_parse(text.begin(), text.end(), &reader);
    } catch (const json::exception& e) {
        reader.error = e.what();
    }
    // A false from parse_error and a caught exception both end here, as `parsed` is then still
    // false.
    if (!parsed) {
        if (error) *error = reader.error.empty() ? "not JSON" : reader.error;
        return std::nullopt;
    }
    if (!reader.topIsObject) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    // A member of a local is not moved implicitly; without std::move the map would be copied.
    return std::move(reader.object);
}

}  // namespace brimmora
