/*
 * Keeps the list of animations and moves each one on by a step per lateFrame. add gives out an id,
 * by which the setters and kill find an entry again, passing over finished ones. Killing or
 * completing only sets a flag, and lateFrame erases flagged entries after its loop, so a callback
 * can start or stop animations while the list is being walked.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/guarded.h"
#include "platform/log.h"
#include "platform/world.h"

namespace engine::tween {

namespace {

// NaN fails the first test and infinity the second, so only zero and positive finite lengths pass.
float validSeconds(float seconds, const char* what) {
    if (seconds >= 0 && std::isfinite(seconds)) return seconds;
    Log::warning(std::string("Tween: ") + what + " " + std::to_string(seconds) +
                 " is not a length of time; using 0");
    return 0;
}

}  // namespace

// Only records the animation: its track is untouched until lateFrame, which leaves the caller time
// to set the ease, delay and action. Ids count up from 1, so the 0 of a default-made handle
// matches no entry.
int TweenManager::add(SceneObject& target, Component* component, float duration, Track track) {
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->target = Handle<SceneObject>(target);
    e->component = Handle<Component>(component);
    e->hasComponent = component != nullptr;
    e->track = std::move(track);
    e->duration = validSeconds(duration, "duration");
    entries_.push_back(std::move(e));
    return entries_.back()->id;
}

TweenManager::Entry* TweenManager::find(int id) {
    for (auto& e : entries_)
        if (e->id == id && !e->finished) return e.get();
    return nullptr;
}

const TweenManager::Entry* TweenManager::find(int id) const {
    return const_cast<TweenManager*>(this)->find(id);
}

void TweenManager::setOnComplete(int id, std::function<void()> action) {
    if (Entry* e = find(id)) e->onComplete = std::move(action);
}

void TweenManager::setEase(int id, Ease ease) {
    if (Entry* e = find(id)) e->ease = ease;
}

// The delay stays part of the progress after the start: at elapsed 0.5 of a duration of 1, setting
// a delay of 0.2 takes progress from 0.5 back to 0.3.
void TweenManager::setDelay(int id, float seconds) {
    if (Entry* e = find(id)) e->delay = validSeconds(seconds, "delay");
}

void TweenManager::setIgnoreTimeScale(int id, bool ignore) {
    if (Entry* e = find(id)) e->ignoreTimeScale = ignore;
}

bool TweenManager::active(int id) const {
    return find(id) != nullptr;
}

void TweenManager::kill(int id) {
    if (Entry* e = find(id)) e->finished = true;
}

void TweenManager::killAll(const SceneObject& target) {
    for (auto& e : entries_)
        if (e->target.get() == &target) e->finished = true;
}

bool TweenManager::isTweening(const SceneObject& target) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return !e->finished && e->target.get() == &target; });
}

std::size_t TweenManager::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& e) { return !e->finished; }));
}

// A target waiting to be destroyed already counts as gone. hasComponent tells a component that has
// died from one never given, since the handle is empty in both cases.
bool TweenManager::targetGone(const Entry& e) const {
    const SceneObject* target = e.target.get();
    if (!target || target->destroyPending()) return true;
    return e.hasComponent && !e.component;
}

void TweenManager::lateFrame(World& world, float deltaTime) {
    const float unscaled = world.clock().unscaledDeltaTime();
    // Animations started by a completion action join from the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Stays valid if a callback adds entries and the vector reallocates, because each Entry
        // has its own allocation.
        Entry& e = *entries_[i];
        if (e.finished) continue;
        if (targetGone(e)) {
            e.finished = true;
            continue;
        }
        // Delay and running time share this clock, so time past the delay is not lost: with a
        // delay of 0.5 and a duration of 1, elapsed 0.75 gives progress 0.25.
        e.elapsed += e.ignoreTimeScale ? unscaled : deltaTime;
        if (e.elapsed < e.delay) continue;
        if (!e.begun) {
            e.begun = true;
            if (!e.track.begin()) {
                e.finished = true;
                continue;
            }
        }
        // A duration of 0 finishes in its first step, without dividing by it.
        const float progress = e.duration > 0 ? (e.elapsed - e.delay) / e.duration : 1;
        const bool done = progress >= 1;
        e.track.apply(done ? 1.0f : evaluate(e.ease, progress));
        if (!done) continue;
        // Set before the action runs, so inside it the animation already counts as over.
        e.finished = true;
        // The action may start, kill or look up animations: it runs on a moved-out copy.
        if (auto action = std::move(e.onComplete)) {
            runGuarded(action, [](const char* what) {
                Log::error(std::string("Tween completion action threw: ") + what);
            });
        }
    }
    std::erase_if(entries_, [](const auto& e) { return e->finished; });
}

}  // namespace engine::tween
