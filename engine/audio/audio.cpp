#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/asset_name.h"
#include "engine/core/log.h"

namespace engine {
namespace {

int mixerVolume(float volume) {
    // Rounds to the nearest step instead of cutting off: with a maximum of 128, 0.999 gives 127.87
    // and so 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Sends standard error to /dev/null until restored or destroyed.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ < 0 || null < 0 || ::dup2(null, STDERR_FILENO) < 0) restore();
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() { restore(); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

private:
    int saved_ = -1;
};

}  // namespace

Audio::Audio(std::filesystem::path assetDir, GameClock gameClock)
    : assetDir_(std::move(assetDir)), gameClock_(std::move(gameClock)) {
    openDevice();
    if (!open_) return;
    Mix_AllocateChannels(kChannelCount);
    Mix_ReserveChannels(kReservedChannels);
    Mix_Volume(-1, MIX_MAX_VOLUME);
    Mix_MasterVolume(MIX_MAX_VOLUME);
}

void Audio::openDevice() {
    // The sound library prints its own lines for every device it tries and cannot find; what
    // matters to the player is the one line below.
    QuietStderr quiet;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            quiet.restore();
            log(LogLevel::Warning, "audio: sound is off, no sound device (", SDL_GetError(), ")");
            return;
        }
        ownsSdlAudio_ = true;
    }
    // MP3 support is what the assets need; a mixer without it still plays WAV.
    const bool mp3 = (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        quiet.restore();
        log(LogLevel::Warning, "audio: sound is off, no sound device (", Mix_GetError(), ")");
        Mix_Quit();
        if (ownsSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSdlAudio_ = false;
        return;
    }
    quiet.restore();
    if (!mp3) log(LogLevel::Warning, "audio: no MP3 decoder (", Mix_GetError(), ")");
    open_ = true;
}

Audio::~Audio() {
    finishPreload();
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : cache_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Audio::decode(const std::string& fileName, std::string& failure) const {
    // Sounds come from the asset folder alone; a name that would leave it plays nothing.
    if (!isAssetName(fileName)) {
        failure = "audio: sound name refused (not inside the asset folder): " + fileName;
        return nullptr;
    }
    const std::filesystem::path path = assetDir_ / fileName;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) failure = "audio: cannot load " + path.string() + " (" + Mix_GetError() + ")";
    return chunk;
}

Sound Audio::loadSound(const std::string& fileName) {
    if (!open_) return {};
    // A sound asked for while the preload still runs is decoded here, as it always was, rather
    // than waiting for every other file (the title's, the frame the game starts); the thread's
    // copy is then let go as it is taken in.
    if (preloadDone_) finishPreload();
    auto found = cache_.find(fileName);
    if (found != cache_.end()) return Sound(found->second, fileName);
    std::string failure;
    Mix_Chunk* chunk = decode(fileName, failure);
    if (!chunk) log(LogLevel::Error, failure);
    cache_.emplace(fileName, chunk);
    return Sound(chunk, fileName);
}

void Audio::preload(std::vector<std::string> fileNames) {
    if (!open_) return;
    finishPreload();
    std::erase_if(fileNames, [&](const std::string& name) { return cache_.count(name) > 0; });
    if (fileNames.empty()) return;
    preloaded_.clear();
    for (std::string& name : fileNames) preloaded_.push_back({std::move(name), {}, nullptr});
    preloadDone_ = false;
    // The names are fixed before the thread starts; it fills in only the chunks and failures.
    preloader_ = std::thread([this] {
        for (Preloaded& p : preloaded_) p.chunk = decode(p.name, p.failure);
        // The library keeps an error text per thread; a thread it did not start must free it.
        SDL_TLSCleanup();
        preloadDone_ = true;
    });
}

void Audio::finishPreload() {
    if (!preloader_.joinable()) return;
    preloader_.join();
    preloadDone_ = false;
    for (Preloaded& p : preloaded_) {
        if (!p.chunk) log(LogLevel::Error, p.failure);
        // Loaded meanwhile by the game's own thread: that one is kept.
        if (!cache_.emplace(p.name, p.chunk).second && p.chunk) Mix_FreeChunk(p.chunk);
    }
    preloaded_.clear();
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
    if (onGameClock()) return playOnGameClock(sound, options.channel, loops);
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

void Audio::forEachChannel(int channel, const std::function<void(int)>& each) {
    if (!open_) return;
    if (channel == 0) {
        for (int ch = 1; ch <= kChannelCount; ++ch) each(ch);
    } else if (validChannel(channel)) {
        each(channel);
    }
}

void Audio::stop(int channel) {
    forEachChannel(channel, [&](int ch) {
        if (onGameClock()) {
            clocked_[ch] = {};
        } else {
            Mix_HaltChannel(ch - 1);
        }
    });
}

void Audio::fadeOut(int channel, int ms) {
    if (ms <= 0) {
        stop(channel);
        return;
    }
    forEachChannel(channel, [&](int ch) {
        // The mixer will not fade a silent channel and would leave it playing for ever.
        if (volumes_[ch] <= 0.0f) {
            stop(ch);
        } else if (onGameClock()) {
            if (clockedPlaying(ch)) {
                ClockedChannel& c = clocked_[ch];
                const double from = c.paused ? c.pausedAtMs : gameClock_();
                c.endMs = std::min(c.endMs, from + ms);
            }
        } else {
            Mix_FadeOutChannel(ch - 1, ms);
        }
    });
}

void Audio::pause(int channel) {
    forEachChannel(channel, [&](int ch) {
        if (!onGameClock()) {
            Mix_Pause(ch - 1);
        } else if (clockedPlaying(ch) && !clocked_[ch].paused) {
            clocked_[ch].paused = true;
            clocked_[ch].pausedAtMs = gameClock_();
        }
    });
}

void Audio::resume(int channel) {
    forEachChannel(channel, [&](int ch) {
        if (!onGameClock()) {
            Mix_Resume(ch - 1);
        } else if (clocked_[ch].paused) {
            ClockedChannel& c = clocked_[ch];
            c.endMs += gameClock_() - c.pausedAtMs;
            c.paused = false;
        }
    });
}

bool Audio::isPlaying(int channel) const {
    if (!open_ || !validChannel(channel)) return false;
    return onGameClock() ? clockedPlaying(channel) : Mix_Playing(channel - 1) != 0;
}

bool Audio::clockedPlaying(int channel) const {
    const ClockedChannel& c = clocked_[channel];
    return c.busy && (c.paused || gameClock_() < c.endMs);
}

double Audio::lengthMs(const Sound& sound) const {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0;
    const double bytesPerMs = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8) / 1000.0;
    return bytesPerMs > 0 ? sound.chunk_->alen / bytesPerMs : 0;
}

int Audio::playOnGameClock(const Sound& sound, int channel, int loops) {
    if (channel == 0) {
        for (int ch = kReservedChannels + 1; ch <= kChannelCount && channel == 0; ++ch) {
            if (!clockedPlaying(ch)) channel = ch;
        }
        if (channel == 0) {
            log(LogLevel::Warning, "audio: no free channel for ", sound.name());
            return 0;
        }
    }
    const double now = gameClock_();
    clocked_[channel] = {
        .busy = true,
        .endMs = loops < 0 ? std::numeric_limits<double>::infinity() : now + lengthMs(sound) * (loops + 1)};
    return channel;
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
