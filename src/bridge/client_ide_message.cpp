#include "bridge/client_ide_message.h"

#include <nlohmann/json.hpp>

#include "bridge/client_ide.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/static_reset.h"
#include "platform/world.h"

namespace brimmora {

engine::Handle<ClientIdeMessage> ClientIdeMessage::Instance;
namespace {
engine::StaticReset resetInstance([] { ClientIdeMessage::Instance.reset(); });

// Channel information is a flat object; anything nested deeper than this is not it, and the limit
// keeps a hostile text from building a huge tree.
constexpr int kMaxJsonDepth = 16;
// Outside texts go into the log shortened to this many bytes.
constexpr std::size_t kMaxLoggedText = 256;

struct TooDeep {};

std::string forLog(const std::string& text) {
    if (text.size() <= kMaxLoggedText) return text;
    // Cut at a character boundary so the log line stays valid UTF-8.
    std::size_t cut = kMaxLoggedText;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

// The object the text holds, or none (logged) when it is not JSON, too deep or not an object.
std::optional<nlohmann::json> parseObject(const std::string& info) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(info, [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
            if ((event == nlohmann::json::parse_event_t::object_start ||
                 event == nlohmann::json::parse_event_t::array_start) &&
                depth >= kMaxJsonDepth)
                throw TooDeep{};
            return true;
        });
    } catch (const TooDeep&) {
        engine::Log::warning("ClientIdeMessage: channel information nested deeper than " +
                             std::to_string(kMaxJsonDepth) + " levels; ignored");
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        engine::Log::warning(std::string("ClientIdeMessage: channel information is not JSON: ") + e.what());
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        engine::Log::warning("ClientIdeMessage: channel information is not a JSON object; ignored");
        return std::nullopt;
    }
    return parsed;
}

void logWrongMember(const char* key, const char* expected) {
    engine::Log::warning(std::string("ClientIdeMessage: channel information member \"") + key +
                         "\" is not " + expected + "; the rest is ignored");
}

// Reads one member into `target`: absent gives the default, a value of the wrong type stops.
bool readBool(const nlohmann::json& object, const char* key, bool& target) {
    auto it = object.find(key);
    if (it == object.end()) {
        target = false;
        return true;
    }
    if (!it->is_boolean()) {
        logWrongMember(key, "a boolean");
        return false;
    }
    target = it->get<bool>();
    return true;
}

bool readString(const nlohmann::json& object, const char* key, std::string& target) {
    auto it = object.find(key);
    if (it == object.end()) {
        target.clear();
        return true;
    }
    if (!it->is_string()) {
        logWrongMember(key, "a text");
        return false;
    }
    target = it->get<std::string>();
    return true;
}

template <class Enum, class Parse>
bool readEnum(const nlohmann::json& object, const char* key, Enum fallback, Parse parse, Enum& target) {
    auto it = object.find(key);
    if (it == object.end()) {
        target = fallback;
        return true;
    }
    if (!it->is_string()) {
        logWrongMember(key, "a text");
        return false;
    }
    auto value = parse(it->get_ref<const std::string&>());
    if (!value) {
        logWrongMember(key, "a known name or a number");
        return false;
    }
    target = *value;
    return true;
}

}  // namespace

void ClientIdeMessage::awake() {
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
    if (info.empty()) return;
    if (!Action) return;
    // Taken before the call, so a handler that asks for another video keeps its new handler.
    VideoHandler handler = std::move(Action);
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
        if (!applyChannelJson(info)) return;
    }
    if (!ActionCh) return;
    ChannelObj record = channel();
    engine::Log::info(toString(record));
    ChannelHandler handler = std::move(ActionCh);
    ActionCh = nullptr;
    handler(record);
}

bool ClientIdeMessage::applyChannelJson(const std::string& info) {
    auto parsed = parseObject(info);
    if (!parsed) return false;
    const nlohmann::json& o = *parsed;
    return readEnum(o, "channelName", Channel::Null, parseChannel, initChannel) &&
           readString(o, "mail", mail) && readBool(o, "moreGames", moreGames) &&
           readBool(o, "ysclBtn", ysclBtn) && readBool(o, "showMail", showMail) &&
           readBool(o, "showAdIcon", showAdIcon) && readBool(o, "showLogout", showLogout) &&
           readEnum(o, "platform", Platform::Null, parsePlatform, platform);
}

ChannelObj ClientIdeMessage::channel() const {
    return ChannelObj(initChannel, platform, mail, moreGames, ysclBtn, showMail, showAdIcon, showLogout);
}

}  // namespace brimmora
