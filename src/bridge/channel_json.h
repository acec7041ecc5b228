#pragma once
// The top-level members of the channel information text, read without building a tree: nested
// values are only stepped over, so deep nesting and huge arrays cost no memory and no recursion.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace brimmora {

// A member's value as the receiver needs it: a text, a boolean, or the name of another JSON type.
struct OtherJsonType {
    std::string typeName;  // "number", "null", "object" or "array"
};
using ChannelJsonValue = std::variant<std::string, bool, OtherJsonType>;

struct ChannelJsonObject {
    // The members by key; a key given twice keeps its last value.
    std::map<std::string, ChannelJsonValue, std::less<>> members;
};

// The members of the object the text holds, or none when the text is not valid JSON or its top
// level is not an object. `error` (when given) receives the reason.
std::optional<ChannelJsonObject> readChannelJson(std::string_view text,
                                                 std::string* error = nullptr);

}  // namespace brimmora
