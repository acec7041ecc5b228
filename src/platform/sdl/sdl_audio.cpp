/*
 * Plays the world's sounds through SDL_mixer. A start loads the clip into a cache keyed by asset
 * path, takes a free channel and records both what the source plays and who owns the channel.
 * Later calls go through channelOf, because the mixer hands finished channels to new sounds and a
 * remembered number may be out of date. If the device failed to open, nothing is ever started, so
 * the other calls find no source to act on.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/asset_reader.h"
#include "platform/log.h"

namespace engine {

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::warning(std::string("audio: no output device (") + SDL_GetError() + "); sound is off");
        return;
    }
    open_ = true;
    Mix_AllocateChannels(32);
    Uint16 format = 0;
    int channels = 2;
    // The device may run at another rate or channel count than asked, and offsets depend on the
    // real one. Stereo at 16 bits makes 2 * 16 / 8 = 4 bytes a frame.
    Mix_QuerySpec(&frequency_, &format, &channels);
    frameBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Channels stop before their samples are freed, and the views go before the clips they point
    // into.
    Mix_HaltChannel(-1);
    for (auto& [id, p] : playing_)
        if (p.offsetView) Mix_FreeChunk(p.offsetView);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
}

Mix_Chunk* SdlAudio::chunk(const AudioClip& clip) {
    if (!open_ || !clip || clip->asset.empty()) return nullptr;
    const std::string key = clip->asset.string();
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    // The mixer decodes the whole clip into the chunk, so the bytes go when it is loaded.
    const std::optional<std::string> bytes = readAsset(clip->asset);
    SDL_RWops* rw =
        bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    // The 1 lets the mixer close the reader, also when loading fails.
    Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!c)
        Log::warning("audio: cannot load " + assetLocation(clip->asset) + ": " +
                     (bytes ? Mix_GetError() : "it cannot be read"));
    // A failed load is stored as null too, so it is logged once and not tried again.
    chunks_.emplace(key, c);
    return c;
}

// Suppose a source's sound ended on channel 3 and another sound took it: the owner no longer
// matches, so the result is -1 and the newcomer is left alone.
int SdlAudio::channelOf(AudioSourceId source) const {
    auto it = playing_.find(source);
    if (it == playing_.end() || it->second.channel < 0) return -1;
    int ch = it->second.channel;
    auto owner = owners_.find(ch);
    if (owner == owners_.end() || owner->second != source) return -1;
    return Mix_GetChunk(ch) == it->second.chunk ? ch : -1;
}

void SdlAudio::applyVolume(const Playing& p) const {
    if (p.channel < 0) return;
    // Volume is clamped before scaling to the mixer's range of 0 to 128, so 0.5 gives 64.
    int v =
        p.how.mute
            ? 0
            : static_cast<int>(std::lround(std::clamp(p.how.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_Volume(p.channel, v);
}

void SdlAudio::release(Playing& p) {
    if (p.offsetView) Mix_FreeChunk(p.offsetView);  // a view: frees the header, not the samples
    p.offsetView = nullptr;
}

void SdlAudio::start(AudioSourceId source, const AudioStart& how) {
    if (!open_) return;
    stop(source);
    Mix_Chunk* base = chunk(how.clip);
    if (!base) return;
    Playing p;
    p.how = how;
    p.chunk = base;
    if (how.fromSeconds > 0 && !how.loop) {
        // Start past the beginning: play a view of the samples from the offset.
        auto offset = static_cast<Uint32>(how.fromSeconds * static_cast<float>(frequency_)) *
                      static_cast<Uint32>(frameBytes_);
        // At 44100 Hz and 4 bytes a frame, 1.5 s is 66150 * 4 = 264600 bytes. An offset at or past
        // the end plays nothing.
        if (offset >= base->alen) return;
        p.offsetView = Mix_QuickLoad_RAW(base->abuf + offset, base->alen - offset);
        if (p.offsetView) p.chunk = p.offsetView;
    }
    p.channel = Mix_PlayChannel(-1, p.chunk, how.loop ? -1 : 0);
    if (p.channel < 0) {
        release(p);
        return;
    }
    owners_[p.channel] = source;
    applyVolume(p);
    playing_[source] = p;
}

void SdlAudio::stop(AudioSourceId source) {
    auto it = playing_.find(source);
    if (it == playing_.end()) return;
    // The channel must halt before the view it reads is released.
    if (int ch = channelOf(source); ch >= 0) Mix_HaltChannel(ch);
    release(it->second);
    playing_.erase(it);
}

void SdlAudio::pause(AudioSourceId source) {
    if (int ch = channelOf(source); ch >= 0) {
        Mix_Pause(ch);
        playing_[source].paused = true;
    }
}

void SdlAudio::resume(AudioSourceId source) {
    if (int ch = channelOf(source); ch >= 0) {
        Mix_Resume(ch);
        playing_[source].paused = false;
    }
}

void SdlAudio::seek(AudioSourceId source, float seconds) {
    auto it = playing_.find(source);
    if (it == playing_.end()) return;
    // Copied because start stops the source first, which erases the entry.
    AudioStart how = it->second.how;
    bool paused = it->second.paused;
    how.fromSeconds = std::max(0.0f, seconds);
    start(source, how);
    if (paused) pause(source);
}

void SdlAudio::setLoop(AudioSourceId, bool) {
    // The mixer fixes the loop count when a channel starts: a change takes effect at the
    // source's next start.
}

void SdlAudio::setMute(AudioSourceId source, bool mute) {
    auto it = playing_.find(source);
    if (it == playing_.end()) return;
    // Stored even when the channel is lost, since a seek starts again from these settings.
    it->second.how.mute = mute;
    if (channelOf(source) >= 0) applyVolume(it->second);
}

void SdlAudio::setVolume(AudioSourceId source, float volume) {
    auto it = playing_.find(source);
    if (it == playing_.end()) return;
    it->second.how.volume = volume;
    if (channelOf(source) >= 0) applyVolume(it->second);
}

void SdlAudio::oneShot(AudioSourceId, const AudioClip& clip, float volume, bool muted) {
    if (!open_ || muted) return;
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, 0);
    if (ch < 0) return;
    // Any earlier owner is forgotten, so that source's stop or volume change cannot reach this
    // sound.
    owners_.erase(ch);
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace engine
