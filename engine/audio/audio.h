#pragma once
// Sound playback on numbered channels over SDL_mixer: sounds loaded once by file name from the
// asset folder, played on a given channel or any free one, with loops, fades and volumes.
// If the audio device cannot be opened every call is a no-op, told once.
// Given a game clock (headless runs), nothing is heard: each channel only keeps what plays on it
// and until when on that clock, since the mixer's own thread runs on the wall clock and a
// virtual clock stepping ahead of it would find every channel still busy.

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A loaded sound; an empty one (missing or undecodable file) plays nothing.
class Sound {
public:
    Sound() = default;
    explicit operator bool() const { return chunk_ != nullptr; }
    const std::string& name() const { return name_; }

private:
    friend class Audio;
    Sound(Mix_Chunk* chunk, std::string name) : chunk_(chunk), name_(std::move(name)) {}
    Mix_Chunk* chunk_ = nullptr;
    std::string name_;
};

struct PlayOptions {
    int channel = 0;   // 1..channelCount(); 0 takes any free channel above the reserved ones
    int loops = 0;     // repeats after the first play: 0 once, -1 forever, n plays n + 1 times
    int fadeInMs = 0;  // 0 starts at full channel volume
};

class Audio {
public:
    static constexpr int kChannelCount = 32;
    // The game's channels 1 to 4 are named in its code and never handed out as free.
    static constexpr int kReservedChannels = 4;

    using GameClock = std::function<double()>;  // milliseconds

    explicit Audio(std::filesystem::path assetDir, GameClock gameClock = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool isOpen() const { return open_; }
    int channelCount() const { return open_ ? kChannelCount : 0; }

    // Cached by name: a second load of the same name returns the same sound. A missing file
    // is logged once and gives an empty sound.
    Sound loadSound(const std::string& fileName);
    // Streams are decoded whole too: the game plays them on numbered channels with channel
    // volume and fades, which a single music stream cannot give.
    Sound loadStream(const std::string& fileName) { return loadSound(fileName); }
    // Decodes the files on a thread of its own, so a later load of any of them (a scene being
    // built) finds it ready rather than decoding it in that frame. One preload at a time: a
    // second waits for the first.
    void preload(std::vector<std::string> fileNames);

    // The channel it plays on (1-based), or 0 when nothing plays.
    int play(const Sound& sound, const PlayOptions& options = {});
    int play(const std::string& fileName, const PlayOptions& options = {}) {
        return play(loadSound(fileName), options);
    }

    // Channel 0 means every channel.
    void stop(int channel = 0);
    // Fades the channel to silence over ms and then stops it; ms <= 0 stops at once.
    void fadeOut(int channel, int ms);
    void pause(int channel = 0);
    void resume(int channel = 0);
    bool isPlaying(int channel) const;

    // Volumes run from 0 to 1 and read back as set. Channel 0 sets every channel.
    void setVolume(int channel, float volume);
    float volume(int channel) const;
    void setMasterVolume(float volume);
    float masterVolume() const { return master_; }

private:
    bool validChannel(int channel) const { return channel >= 1 && channel <= kChannelCount; }
    bool onGameClock() const { return static_cast<bool>(gameClock_); }
    void openDevice();
    // Channel 0 means every channel; nothing runs while the device is closed.
    void forEachChannel(int channel, const std::function<void(int)>& each);
    int playOnGameClock(const Sound& sound, int channel, int loops);

    // What a channel holds on the game clock: a sound that plays until `endMs` (infinity
    // for a loop), frozen while paused.
    struct ClockedChannel {
        bool busy = false;
        double endMs = 0;
        bool paused = false;
        double pausedAtMs = 0;
    };
    bool clockedPlaying(int channel) const;
    double lengthMs(const Sound& sound) const;

    std::filesystem::path assetDir_;
    GameClock gameClock_;
    std::vector<ClockedChannel> clocked_ = std::vector<ClockedChannel>(kChannelCount + 1);
    bool open_ = false;
    bool ownsSdlAudio_ = false;
    std::map<std::string, Mix_Chunk*> cache_;  // nullptr marks a name already reported missing
    // A sound file decoded, or nullptr with the reason it could not be (logged by the caller,
    // as the preloading thread does not log).
    Mix_Chunk* decode(const std::string& fileName, std::string& failure) const;
    // Waits for the preloading thread and takes what it decoded into the cache.
    void finishPreload();
    struct Preloaded {
        std::string name, failure;
        Mix_Chunk* chunk = nullptr;
    };
    std::thread preloader_;
    std::vector<Preloaded> preloaded_;  // the thread's own until it is joined
    std::atomic<bool> preloadDone_{false};
    std::vector<float> volumes_ = std::vector<float>(kChannelCount + 1, 1.0f);
    float master_ = 1.0f;
};

}  // namespace engine
