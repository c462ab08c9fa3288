/*
 * Plays sounds on a fixed set of SDL2_mixer channels and ties each voice id to the channel it runs
 * on. start() converts a sound to the device's format on first use, plays it on a free channel and
 * notes the id in voiceOnChannel_; the calls on a voice find the channel back from the id. A later
 * voice overwrites the id of an ended one, so a stale handle finds no channel.
 */
#include "platform/audio/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/debug/Diagnostics.h"

namespace platform::audio {

namespace {
constexpr int kMixChannels = 32;

int toSdlVolume(double volume) {
    // std::clamp passes NaN through and lround gives no usable result for it, so it is caught
    // first.
    if (!std::isfinite(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no sound device (%s)\n", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, 1024) != 0) {
        std::fprintf(stderr, "audio: cannot open the sound device (%s)\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixer> mixer(new SdlMixer());
    // The device may run at another rate or format than asked for; chunkFor() converts to what is
    // reported here.
    Mix_QuerySpec(&mixer->deviceRate_, &mixer->deviceFormat_, &mixer->deviceChannels_);
    Mix_AllocateChannels(kMixChannels);
    mixer->voiceOnChannel_.assign(kMixChannels, 0);
    return mixer;
}

SdlMixer::~SdlMixer() {
    // Playback must end before the chunks it reads are freed, and the chunks go before the device
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [key, entry] : loaded_) Mix_FreeChunk(entry.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixer::chunkFor(const std::shared_ptr<const SoundData>& data) {
    // An entry shares ownership of its sound, so the address used as key can't be reused by
    // another sound.
    if (auto it = loaded_.find(data.get()); it != loaded_.end()) return it->second.chunk;
    Loaded entry;
    entry.data = data;
    const auto bytes = static_cast<int>(data->samples.size() * sizeof(std::int16_t));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, kChannels, kSampleRate, deviceFormat_,
                          static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len times
    // len_mult.
    entry.converted.resize(static_cast<std::size_t>(bytes) * std::max(1, cvt.len_mult));
    std::memcpy(entry.converted.data(), data->samples.data(), static_cast<std::size_t>(bytes));
    cvt.len = bytes;
    cvt.buf = entry.converted.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    entry.converted.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : bytes));
    // The chunk only points into this buffer. Moving the entry into the map keeps the vector's
    // storage, so the pointer stays valid; resizing it later would not.
    entry.chunk = Mix_QuickLoad_RAW(entry.converted.data(), static_cast<Uint32>(entry.converted.size()));
    if (!entry.chunk) return nullptr;
    return loaded_.emplace(data.get(), std::move(entry)).first->second.chunk;
}

VoiceId SdlMixer::start(const std::string& name, std::shared_ptr<const SoundData> data, int plays,
                        double volume) {
    if (!data || data->samples.empty()) return 0;
    Mix_Chunk* chunk = chunkFor(data);
    if (!chunk) {
        debug::diagnostic("audio: cannot load " + name);
        return 0;
    }
    // SDL counts repeats after the first run: 3 plays pass 2, 1 play passes 0. With every channel
    // busy it returns -1.
    const int channel = Mix_PlayChannel(-1, chunk, std::max(plays, 1) - 1);
    if (channel < 0 || channel >= static_cast<int>(voiceOnChannel_.size())) return 0;
    // A channel keeps its last voice's volume, so each start sets it anew.
    Mix_Volume(channel, toSdlVolume(volume));
    const VoiceId id = next_++;
    voiceOnChannel_[static_cast<std::size_t>(channel)] = id;
    return id;
}

int SdlMixer::channelOf(VoiceId voice) const {
    // 0 marks an unused channel in the table and would match one.
    if (voice == 0) return -1;
    auto it = std::find(voiceOnChannel_.begin(), voiceOnChannel_.end(), voice);
    return it == voiceOnChannel_.end() ? -1 : static_cast<int>(it - voiceOnChannel_.begin());
}

void SdlMixer::stop(VoiceId voice) {
    if (int channel = channelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        voiceOnChannel_[static_cast<std::size_t>(channel)] = 0;
    }
}

void SdlMixer::setVolume(VoiceId voice, double volume) {
    if (int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, toSdlVolume(volume));
}

bool SdlMixer::playing(VoiceId voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixer::setMasterVolume(double volume) {
    master_ = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    Mix_MasterVolume(toSdlVolume(master_));
}

}  // namespace platform::audio
