/*
 * Receives the host's callbacks, keeps the channel information in its fields and passes answers to
 * the waiting handlers. awake makes one component the Instance and sends Ready; onMessage routes
 * each callback by its method name. A handler waits in Action or ActionCh and is taken out before
 * it runs, so one request is answered at most once. Channel text passes through readChannelJson,
 * and the read helpers then write its members straight into the fields.
 */
#include "bridge/client_ide_message.h"

#include "bridge/channel_json.h"
#include "bridge/client_ide.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/static_reset.h"
#include "platform/world.h"

namespace brimmora {

engine::Handle<ClientIdeMessage> ClientIdeMessage::Instance;
namespace {
engine::StaticReset resetInstance([] { ClientIdeMessage::Instance.reset(); });

// Outside texts go into the log shortened to this many bytes.
constexpr std::size_t kMaxLoggedText = 256;

// The byte at the cut is the first one dropped. If a three-byte character starts at byte 255, byte
// 256 is a continuation byte, so the cut moves back to 255 and the whole character goes.
std::string forLog(const std::string& text) {
    if (text.size() <= kMaxLoggedText) return text;
    // Cut at a character boundary so the log line stays valid UTF-8.
    std::size_t cut = kMaxLoggedText;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

const char* typeName(const ChannelJsonValue& value) {
    if (std::holds_alternative<std::string>(value)) return "a text";
    if (std::holds_alternative<bool>(value)) return "a boolean";
    // This pointer refers to text inside the value, so it is valid only while the value lives.
    return std::get<OtherJsonType>(value).typeName.c_str();
}

void logWrongMember(std::string_view key, const ChannelJsonValue& found, const char* expected) {
    engine::Log::warning("ClientIdeMessage: channel information member \"" + std::string(key) +
                         "\" is " + typeName(found) + ", not " + expected +
                         "; it and the members after it are ignored");
}

// Reads one member into `target`: absent gives the default, a value of the wrong type stops.
bool readBool(const ChannelJsonObject& object, std::string_view key, bool& target) {
    auto it = object.members.find(key);
    if (it == object.members.end()) {
        // Writing the default clears what an earlier message left in the field.
        target = false;
        return true;
    }
    const bool* value = std::get_if<bool>(&it->second);
    if (!value) {
        logWrongMember(key, it->second, "a boolean");
        return false;
    }
    target = *value;
    return true;
}

bool readString(const ChannelJsonObject& object, std::string_view key, std::string& target) {
    auto it = object.members.find(key);
    if (it == object.members.end()) {
        target.clear();
        return true;
    }
    const std::string* value = std::get_if<std::string>(&it->second);
    if (!value) {
        logWrongMember(key, it->second, "a text");
        return false;
    }
    target = *value;
    return true;
}

// The member must be a JSON text: the number 7 is refused as a wrong type, while "7" goes through
// parseChannel and gives oppo.
template <class Enum, class Parse>
bool readEnum(const ChannelJsonObject& object, std::string_view key, Enum fallback, Parse parse,
              Enum& target) {
    auto it = object.members.find(key);
    if (it == object.members.end()) {
        target = fallback;
        return true;
    }
    const std::string* text = std::get_if<std::string>(&it->second);
    if (!text) {
        logWrongMember(key, it->second, "a text");
        return false;
    }
    auto value = parse(*text);
    if (!value) {
        engine::Log::warning("ClientIdeMessage: channel information member \"" + std::string(key) +
                             "\" is \"" + forLog(*text) +
                             "\", neither a known name nor a number; it and the members after it "
                             "are ignored");
        return false;
    }
    target = *value;
    return true;
}

}  // namespace

void ClientIdeMessage::awake() {
    // A second component removes its own object and returns early, so it neither replaces Instance
    // nor sends Ready again.
    if (Instance && Instance.get() != this) {
        engine::Log::info("销毁自身");
        world().destroy(object());
        return;
    }
    engine::Log::info("赋值自身instance");
    Instance = this;
    world().keepAcrossLoads(object());
    initChannel = Channel::Null;
    mail.clear();
    moreGames = ysclBtn = showMail = showAdIcon = showLogout = false;
    platform = Platform::Null;
    // Sent last, so an answer that arrives during this call finds Instance set and is not
    // overwritten by the defaults above.
    ClientIdeSystem::Control(ClientIde::Ready);
}

void ClientIdeMessage::onMessage(std::string_view method, const std::string& argument) {
    if (method == "callMsg")
        callMsg(argument);
    else if (method == "callFail")
        callFail(argument);
    else if (method == "callChannel")
        callChannel(argument);
    else
        engine::Log::warning("ClientIdeMessage: unknown host callback '" +
                             forLog(std::string(method)) + "' ignored");
}

void ClientIdeMessage::callMsg(const std::string& info) {
    engine::Log::info("接收成功");
    // An empty text does not count as success; the handler stays in place for a later callback.
    if (info.empty()) return;
    if (!Action) return;
    // Taken before the call, so a handler that asks for another video keeps its new handler.
    VideoHandler handler = std::move(Action);
    // A moved-from std::function has an unspecified state, so only this assignment makes the next
    // test of Action reliable.
    Action = nullptr;
    handler(true);
}

void ClientIdeMessage::callFail(const std::string& info) {
    engine::Log::info("err：" + forLog(info));
    if (!Action) return;
    VideoHandler handler = std::move(Action);
    Action = nullptr;
    handler(false);
}

void ClientIdeMessage::callChannel(const std::string& info) {
    if (info.empty()) {
        engine::Log::info("使用默认参数");
    } else {
        engine::Log::info(" callChannel 接收成功:" + forLog(info));
        // On a failure the handler is not called and stays in ActionCh, where a later message can
        // still reach it. An empty text skips this step and reports the fields as they stand.
        if (!applyChannelJson(info)) return;
    }
    if (!ActionCh) return;
    ChannelObj record = channel();
    engine::Log::info(forLog(toString(record)));
    ChannelHandler handler = std::move(ActionCh);
    ActionCh = nullptr;
    handler(record);
}

bool ClientIdeMessage::applyChannelJson(const std::string& info) {
    std::string error;
    auto parsed = readChannelJson(info, &error);
    if (!parsed) {
        engine::Log::warning("ClientIdeMessage: channel information ignored: " + forLog(error));
        return false;
    }
    const ChannelJsonObject& o = *parsed;
    // The order matters, because && stops at the first member that fails. If "mail" holds a
    // number, initChannel already has its new value, while mail and the fields after it keep their
    // old ones.
    return readEnum(o, "channelName", Channel::Null, parseChannel, initChannel) &&
           readString(o, "mail", mail) && readBool(o, "moreGames", moreGames) &&
           readBool(o, "ysclBtn", ysclBtn) && readBool(o, "showMail", showMail) &&
           readBool(o, "showAdIcon", showAdIcon) && readBool(o, "showLogout", showLogout) &&
           readEnum(o, "platform", Platform::Null, parsePlatform, platform);
}

ChannelObj ClientIdeMessage::channel() const {
    // The platform goes second although the struct declares it last. The five booleans follow in a
    // row, so swapping two of them would still compile.
    return ChannelObj(initChannel, platform, mail, moreGames, ysclBtn, showMail, showAdIcon,
                      showLogout);
}

}  // namespace brimmora
