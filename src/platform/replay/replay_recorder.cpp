/*
 * Turns a live session into replay script lines. begin() writes the starting state and hooks an
 * observer onto the host; each frame() then writes that frame's input, stamped with the time and
 * number the frame will have; finish() writes the pending lengths and unhooks. Host events wait in
 * fromHost_ until the next frame() gives them a stamp. The device and acceleration last written
 * are kept, so that later lines appear only on a change.
 */
#include "platform/replay/replay_recorder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/host/host.h"
#include "platform/key_value_store.h"
#include "platform/replay/replay_script.h"
#include "platform/world.h"

namespace engine {

namespace {

using nlohmann::json;

const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Canceled:
            return "canceled";
    }
    return "canceled";
}

json deviceLine(const DeviceInfo& d) {
    return {{"t", 0},
            {"device",
             {{"language", d.systemLanguage},
              {"width", d.screenWidth},
              {"height", d.screenHeight},
              {"dpi", d.dpi}}}};
}

bool sameDevice(const DeviceInfo& a, const DeviceInfo& b) {
    return a.systemLanguage == b.systemLanguage && a.screenWidth == b.screenWidth &&
           a.screenHeight == b.screenHeight && a.dpi == b.dpi;
}

}  // namespace

ReplayRecorder::ReplayRecorder(std::ostream& out) : out_(out) {}

ReplayRecorder::~ReplayRecorder() {
    writeFrames();
    out_.flush();
}

void ReplayRecorder::begin(World& world, const RecordingStart& start) {
    world_ = &world;
    json line = {{"t", 0}, {"seed", start.seed}};
    if (!start.scene.empty()) line["scene"] = start.scene;
    if (start.drink) line["drink"] = *start.drink;
    out_ << line.dump() << '\n';

    // An integer stays a JSON number and a text a JSON string, since the parser tells the two
    // apart by that type.
    json stored = json::object();
    for (const auto& [key, value] : world.store().values()) {
        if (const auto* text = std::get_if<std::string>(&value))
            stored[key] = *text;
        else
            stored[key] = std::get<int>(value);
    }
    if (!stored.empty()) out_ << json{{"t", 0}, {"stored", stored}}.dump() << '\n';

    device_ = world.device();
    out_ << deviceLine(device_).dump() << '\n';
    accel_ = world.input().acceleration();
    if (accel_ != Vec3{0, -1, 0})
        out_ << json{{"t", 0}, {"accel", {accel_.x, accel_.y, accel_.z}}}.dump() << '\n';
    Host::Observer observer;
    // Both callbacks capture this recorder, so it must outlive its place as the host's observer;
    // finish() ends that.
    observer.reply = [this](const std::string& method, const std::string& argument) {
        fromHost_.push_back({{"host", method}, {"arg", argument}});
    };
    // The replay answers the request waiting at the time; the host answers one at a time.
    observer.answer = [this](const std::string&, bool granted) {
        fromHost_.push_back({{"permission", granted ? "grant" : "deny"}});
    };
    Host::of(world).setObserver(std::move(observer));
    out_.flush();
}

void ReplayRecorder::frame(World& world, float seconds) {
    const Clock& clock = world.clock();
    // Held to the range the parser accepts for a frame length; a 2 second stall is written as the
    // longest allowed step.
    const float length = std::min(std::max(seconds, 0.0f), Clock::kMaxDeltaTime);
    const double t = replayFrameTime(clock.time(), clock.timeScale(), length);
    const std::uint64_t n = clock.frameCount() + 1;
    auto event = [&](json fields) {
        json line = {{"t", t}, {"frame", n}};
        line.update(fields);
        out_ << line.dump() << '\n';
    };

    // A batch carries the time of its first frame. Its line is written after that frame's events,
    // and the parser's sort by time puts it in place.
    if (frames_.empty()) framesTime_ = t;
    frames_.push_back(length);

    // Comes before the touches, which are clamped to the screen size in device_.
    if (!sameDevice(world.device(), device_)) {
        device_ = world.device();
        json line = deviceLine(device_);
        // A device line takes no "frame" key, as the parser would refuse it, so event() is not
        // used here.
        line["t"] = t;
        out_ << line.dump() << '\n';
    }
    const InputState& input = world.input();
    if (input.acceleration() != accel_) {
        accel_ = input.acceleration();
        event({{"accel", {accel_.x, accel_.y, accel_.z}}});
    }
    for (Key key : {Key::F, Key::Escape})
        if (input.keyDown(key)) event({{"key", key == Key::F ? "F" : "Escape"}});
    const float screenW = static_cast<float>(device_.screenWidth),
                screenH = static_cast<float>(device_.screenHeight);
    for (const Touch& touch : input.touches()) {
        // The parser refuses negative coordinates, so a drag to x = -5 is written as 0.
        json fields = {{"touch", phaseName(touch.phase)},
                       {"x", std::clamp(touch.position.x, 0.0f, screenW)},
                       {"y", std::clamp(touch.position.y, 0.0f, screenH)}};
        if (touch.fingerId != 0) fields["finger"] = std::clamp(touch.fingerId, 0, 9);
        event(fields);
    }
    for (json& fields : fromHost_) event(std::move(fields));
    fromHost_.clear();

    if (frames_.size() >= kFramesPerLine) writeFrames();
}

void ReplayRecorder::writeFrames() {
    // The parser refuses an empty list, so nothing is written without a length.
    if (frames_.empty()) return;
    out_ << json{{"t", framesTime_}, {"frames", frames_}}.dump() << '\n';
    frames_.clear();
    out_.flush();
}

// A second call finds no lengths and no world, and only flushes.
void ReplayRecorder::finish() {
    writeFrames();
    if (world_) Host::of(*world_).setObserver({});
    world_ = nullptr;
    out_.flush();
}

}  // namespace engine
