/*
 * Plays decoded sounds on channels that callers number from 1 while SDL_mixer counts from 0, so
 * the number shifts by one on the way in and out. The constructor opens the device; if that fails,
 * open_ stays false and playback calls return early, though volumes are still recorded. Loaded
 * chunks stay in cache_ until the destructor, and a Sound only borrows its pointer, so it must not
 * be used after the Audio that made it. volumes_ holds the level each channel should have, and
 * play() puts it back on the mixer.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/asset_name.h"
#include "engine/core/log.h"

namespace engine {
namespace {

int mixerVolume(float volume) {
    // Rounds to the nearest step instead of cutting off: with a maximum of 128, 0.999 gives 127.87
    // and so 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

Audio::Audio(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {
    // SDL audio that was already running belongs to someone else, so ownsSdlAudio_ stays false and
    // it is left running at the end.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log(LogLevel::Warning, "audio: off, no audio device (", SDL_GetError(), ")");
            return;
        }
        ownsSdlAudio_ = true;
    }
    // MP3 support is what the assets need; a mixer without it still plays WAV.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        log(LogLevel::Warning, "audio: no MP3 decoder (", Mix_GetError(), ")");
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log(LogLevel::Warning, "audio: off, cannot open the mixer (", Mix_GetError(), ")");
        // Undone here because the destructor does nothing while open_ is false.
        Mix_Quit();
        if (ownsSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSdlAudio_ = false;
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannelCount);
    // Mixer channels 0 to 3 are now skipped when it picks a free one, so a play on channel 0 lands
    // on our 5 to 32.
    Mix_ReserveChannels(kReservedChannels);
    Mix_Volume(-1, MIX_MAX_VOLUME);
    Mix_MasterVolume(MIX_MAX_VOLUME);
}

Audio::~Audio() {
    if (!open_) return;
    // Silence comes first, then the chunks, then the mixer, so no channel is still reading a chunk
    // when its memory goes.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : cache_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Sound Audio::loadSound(const std::string& fileName) {
    if (!open_) return {};
    auto found = cache_.find(fileName);
    // A stored nullptr is a hit too: a name that failed once gives an empty sound from then on,
    // even if the file appears later.
    if (found != cache_.end()) return Sound(found->second, fileName);
    // Sounds come from the asset folder alone; a name that would leave it plays nothing.
    Mix_Chunk* chunk = nullptr;
    if (!isAssetName(fileName)) {
        log(LogLevel::Error, "audio: sound name refused (not inside the asset folder): ", fileName);
    } else {
        const std::filesystem::path path = assetDir_ / fileName;
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) log(LogLevel::Error, "audio: cannot load ", path.string(), " (", Mix_GetError(), ")");
    }
    cache_.emplace(fileName, chunk);
    return Sound(chunk, fileName);
}

int Audio::play(const Sound& sound, const PlayOptions& options) {
    if (!open_ || !sound) return 0;
    int mixChannel = -1;
    if (options.channel != 0) {
        if (!validChannel(options.channel)) {
            log(LogLevel::Error, "audio: no channel ", options.channel, " for ", sound.name());
            return 0;
        }
        mixChannel = options.channel - 1;
    }
    const int loops = std::max(options.loops, -1);
    // A fade-in climbs to the volume the channel has when it starts, so the level must be set
    // beforehand. With a free channel the number is not known yet.
    if (mixChannel >= 0) Mix_Volume(mixChannel, mixerVolume(volumes_[options.channel]));
    const int used = options.fadeInMs > 0
                         ? Mix_FadeInChannel(mixChannel, sound.chunk_, loops, options.fadeInMs)
                         : Mix_PlayChannel(mixChannel, sound.chunk_, loops);
    if (used < 0) {
        log(LogLevel::Warning, "audio: no free channel for ", sound.name());
        return 0;
    }
    // A fade-in or an earlier fade-out leaves the mixer's channel volume changed; ours stays the truth.
    if (options.fadeInMs <= 0) Mix_Volume(used, mixerVolume(volumes_[used + 1]));
    return used + 1;
}

void Audio::stop(int channel) {
    if (!open_) return;
    if (channel == 0) {
        Mix_HaltChannel(-1);
    } else if (validChannel(channel)) {
        Mix_HaltChannel(channel - 1);
    }
}

void Audio::fadeOut(int channel, int ms) {
    if (!open_) return;
    if (ms <= 0) {
        stop(channel);
        return;
    }
    // The mixer will not fade a silent channel and would leave it playing for ever.
    auto fadeOne = [&](int ch) {
        if (volumes_[ch] <= 0.0f) {
            Mix_HaltChannel(ch - 1);
        } else {
            Mix_FadeOutChannel(ch - 1, ms);
        }
    };
    // Each channel is handled by itself, since some may need halting and others fading.
    if (channel == 0) {
        for (int ch = 1; ch <= kChannelCount; ++ch) fadeOne(ch);
    } else if (validChannel(channel)) {
        fadeOne(channel);
    }
}

void Audio::pause(int channel) {
    if (!open_) return;
    if (channel == 0) {
        Mix_Pause(-1);
    } else if (validChannel(channel)) {
        Mix_Pause(channel - 1);
    }
}

void Audio::resume(int channel) {
    if (!open_) return;
    if (channel == 0) {
        Mix_Resume(-1);
    } else if (validChannel(channel)) {
        Mix_Resume(channel - 1);
    }
}

bool Audio::isPlaying(int channel) const {
    // A paused channel still counts as playing, and channel 0 gives false instead of asking about
    // them all.
    return open_ && validChannel(channel) && Mix_Playing(channel - 1) != 0;
}

void Audio::setVolume(int channel, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (channel == 0) {
        // Slot 0 belongs to no channel and is filled along with 1 to 32; volume(0) still returns
        // 0.
        std::fill(volumes_.begin(), volumes_.end(), volume);
        if (open_) Mix_Volume(-1, mixerVolume(volume));
    } else if (validChannel(channel)) {
        volumes_[channel] = volume;
        if (open_) Mix_Volume(channel - 1, mixerVolume(volume));
    }
}

float Audio::volume(int channel) const {
    return validChannel(channel) ? volumes_[channel] : 0.0f;
}

void Audio::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_MasterVolume(mixerVolume(master_));
}

}  // namespace engine
