#include "app/random_play.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "coins/global_stats.h"
#include "names/scene_names.h"
#include "platform/camera/cameras.h"
#include "platform/headless/recording_host.h"
#include "platform/log.h"
#include "platform/replay/ui_driver.h"
#include "platform/ui/pressable_buttons.h"
#include "platform/world.h"

namespace brimmora::app {

namespace {

using engine::ReplayEvent;
using Kind = engine::ReplayEvent::Kind;

// Random play shares no picture: a share saves a file in the player's pictures folder, named by
// the moment it ran, which a replay of the play could not trace the same.
constexpr const char* kNeverPressed = "shareButton";

// Every price of the price table: what one purchase may take.
std::vector<double> prices() {
    std::vector<double> all{GlobalStats::DrinkCoast};
    // The loop includes none itself. Types without a positive price are left out, and a type
    // numbered after none would not be seen.
    for (int t = 0; t <= static_cast<int>(coastType::none); ++t)
        if (double p = GlobalStats::GetPrceForType(static_cast<coastType>(t)); p > 0)
            all.push_back(p);
    return all;
}

// The kernel gives these values in kB, so a field of 204800 becomes 200 MiB. Where the file or the
// field is missing the result is 0.
double statusMiB(const char* field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        // A search limited to position 0, which tests whether the line starts with the field.
        if (line.rfind(field, 0) != 0) continue;
        std::istringstream value(line.substr(std::string(field).size()));
        double kib = 0;
        value >> kib;
        return kib / 1024.0;
    }
    return 0;
}

// Texts a host might send: well-formed answers, empty ones and rubbish.
const char* const kHostTexts[] = {
    "",
    "ok",
    "no fill",
    R"({"channelName":"vivo","mail":"a@b.c","moreGames":true,"ysclBtn":true,"showMail":true,"showAdIcon":true,"showLogout":true,"platform":"Android"})",
    R"({"channelName":7,"moreGames":"yes"})",
    "{\"channelName\":",
    "caf\u00e9 \u2615 {[\"",
};

}  // namespace

double residentMiB() {
    return statusMiB("VmRSS:");
}
// The highest value since the process started, which may lie between two of the readings check
// takes.
double peakResidentMiB() {
    return statusMiB("VmHWM:");
}

RandomPlay::RandomPlay(std::uint64_t seed) : random_(seed ^ 0x5eed5eedULL) {
    logSink_ = engine::Log::addSink([this](const engine::LogLine& line) {
        // Matches the wording of the log line, so the count depends on handler errors being logged
        // with " threw" in the text.
        if (line.level == engine::LogLevel::Error && line.text.find(" threw") != std::string::npos)
            ++threw_;
    });
}

RandomPlay::~RandomPlay() {
    // The sink holds a pointer to this object and must not outlive it.
    engine::Log::removeSink(logSink_);
}

bool RandomPlay::chance(double perSecond, double dt) {
    return random_.value() < perSecond * dt;
}

double RandomPlay::uniform(double a, double b) {
    return a + (b - a) * static_cast<double>(random_.value());
}

int RandomPlay::pick(std::size_t count) {
    return random_.range(0, static_cast<int>(count));
}

void RandomPlay::fail(const std::string& why) {
    // Only the first reason is kept; later ones may just follow from it.
    if (fault_.empty()) fault_ = why;
}

void RandomPlay::drive(engine::World& world, double frameTime, std::uint64_t frame,
                       std::vector<ReplayEvent>& out) {
    // Seconds per frame as the game sees them; a paused frame still gets its chances.
    const double dt = std::max(frameTime - lastTime_, 1.0 / 60.0);
    if (!world.sceneName().empty()) scenes_.insert(world.sceneName());
    lastTime_ = frameTime;
    auto event = [&](Kind kind) -> ReplayEvent& {
        ReplayEvent& e = out.emplace_back();
        e.kind = kind;
        e.t = frameTime;
        e.frame = frame;
        ++events_;
        return e;
    };

    const engine::Vec2 screen{static_cast<float>(world.device().screenWidth),
                              static_cast<float>(world.device().screenHeight)};
    // A drag in progress goes on, then lifts.
    if (touching_) {
        ReplayEvent& e = event(Kind::Touch);
        finger_ = {std::clamp(finger_.x + static_cast<float>(uniform(-40, 40)), 0.0f, screen.x),
                   std::clamp(finger_.y + static_cast<float>(uniform(-40, 40)), 0.0f, screen.y)};
        e.position = finger_;
        e.phase = --dragFrames_ > 0 ? engine::TouchPhase::Moved : engine::TouchPhase::Ended;
        touching_ = dragFrames_ > 0;
        return;
    }
    if (chance(0.8, dt)) {
        // The buttons a player could press now, as the trace lists them.
        std::vector<engine::PressableButton> buttons = engine::pressableButtons(world);
        std::erase_if(buttons,
                      [](const engine::PressableButton& b) { return b.name == kNeverPressed; });
        if (!buttons.empty()) {
            const engine::PressableButton& b =
                buttons[static_cast<std::size_t>(pick(buttons.size()))];
            ReplayEvent& e = event(Kind::Tap);
            e.name = b.name;
            e.index = b.index;
            ++taps_;
            return;
        }
    }
    if (chance(0.25, dt)) {
        touching_ = true;
        dragFrames_ = random_.range(1, 31);
        finger_ = {static_cast<float>(uniform(0, screen.x)),
                   static_cast<float>(uniform(0, screen.y))};
        // A drag never starts on the button taps leave alone (it would end as its click).
        if (auto centre = world.sceneName() == scenes::kGame
                              ? engine::uiCenterOnScreen(world, kNeverPressed)
                              : std::nullopt) {
            const float reach = 110 * screen.x / 1080;
            if (engine::distance(finger_, *centre) < reach)
                finger_.y =
                    centre->y > screen.y / 2 ? centre->y - 2 * reach : centre->y + 2 * reach;
        }
        ReplayEvent& e = event(Kind::Touch);
        e.phase = engine::TouchPhase::Began;
        e.position = finger_;
    }
    if (jolted_) {
        // A shake is one frame's jolt; the phone is back at its tilt in the next.
        event(Kind::Accel).accel = tilt_;
        jolted_ = false;
    } else if (chance(0.35, dt)) {
        // Held at a tilt (as often pouring as not) until the next change.
        const double r = uniform(-130, 130) * 3.14159265358979 / 180;
        tilt_ = {static_cast<float>(-std::sin(r)), static_cast<float>(-std::cos(r)), 0};
        event(Kind::Accel).accel = tilt_;
    } else if (chance(0.1, dt)) {
        engine::Vec3 jolt = tilt_;
        // Two draws in a fixed order (the operands of one expression have none).
        const double size = uniform(2.5, 4);
        jolt.z = static_cast<float>(uniform(0, 1) < 0.5 ? -size : size);
        event(Kind::Accel).accel = jolt;
        jolted_ = true;
    }
    if (chance(0.12, dt)) event(Kind::Key).key = engine::Key::F;
    // Escape on the title quits the game, which would end the run.
    if (world.sceneName() != scenes::kStart && chance(0.05, dt)) {
        ReplayEvent& e = event(Kind::Key);
        e.key = engine::Key::Escape;
    }
    if (chance(0.06, dt)) {
        ReplayEvent& e = event(Kind::Host);
        const char* const methods[] = {"callMsg", "callFail", "callChannel"};
        e.name = methods[pick(std::size(methods))];
        e.arg = kHostTexts[pick(std::size(kHostTexts))];
    }
    if (!engine::RecordingHost::of(world).permissionRequests().empty() && chance(0.3, dt)) {
        ReplayEvent& e = event(Kind::Permission);
        e.grant = uniform(0, 1) < 0.5;
        e.name = e.grant ? "grant" : "deny";
    }
}

void RandomPlay::check(engine::World& world) {
    scenes_.insert(world.sceneName());
    if (!cameraPlayed_)
        for (const auto& texture : engine::Cameras::of(world).textures())
            cameraPlayed_ = cameraPlayed_ || (texture && texture->isPlaying());
    if (world.device().quitRequested) fail("the game quit");
    const double coins = GlobalStats::Scores();
    if (!std::isfinite(coins) || coins < 0 || coins != std::floor(coins)) {
        fail("the coin balance is " + std::to_string(coins));
    } else if (coinsKnown_ && coins != coins_) {
        const double change = coins - coins_;
        static const std::vector<double> kPrices = prices();
        const bool paid = change > 0 && change <= kMostPaidInAFrame;
        const bool bought = std::find(kPrices.begin(), kPrices.end(), -change) != kPrices.end();
        if (!paid && !bought)
            fail("the coin balance went from " + std::to_string(coins_) + " to " +
                 std::to_string(coins) +
                 " in one frame at t=" + std::to_string(world.clock().time()));
    }
    coins_ = coins;
    coinsKnown_ = true;

    const double t = world.clock().time();
    if (t < nextSample_) return;
    nextSample_ = t + 60;
    memory_.emplace_back(t, residentMiB());
    // Growth that lasts, not a passing peak: the median of the latest third of the readings
    // since the warm-up more than a quarter (and at least 32 MiB) over that of the first third.
    std::vector<double> after;
    for (auto [when, mib] : memory_)
        if (when >= kWarmUpSeconds) after.push_back(mib);
    if (after.size() >= 6) {
        auto median = [](std::vector<double> v) {
            std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2),
                             v.end());
            return v[v.size() / 2];
        };
        const auto third = static_cast<std::ptrdiff_t>(after.size() / 3);
        const double early = median({after.begin(), after.begin() + third});
        const double late = median({after.end() - third, after.end()});
        if (late > early + std::max(32.0, early * 0.25))
            fail("resident memory keeps growing: " + std::to_string(early) + " MiB after the " +
                 "warm-up, " + std::to_string(late) + " MiB lately (t=" + std::to_string(t) + ")");
    }
}

nlohmann::json RandomPlay::summary(engine::World& world) const {
    nlohmann::json memory = nlohmann::json::array();
    for (auto [when, mib] : memory_)
        memory.push_back({std::round(when), std::round(mib * 10) / 10});
    return {{"seconds", world.clock().time()},
            {"frames", world.clock().frameCount()},
            {"scenes", scenes_},
            {"events", events_},
            {"taps", taps_},
            {"cameraPlayed", cameraPlayed_},
            {"coins", GlobalStats::Scores()},
            {"handlersThrew", threw_},
            {"residentMiB", memory},
            {"peakResidentMiB", std::round(peakResidentMiB() * 10) / 10},
            {"fault", fault_}};
}

}  // namespace brimmora::app
