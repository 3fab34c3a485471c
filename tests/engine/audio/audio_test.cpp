#include "engine/audio/audio.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <thread>

#include "engine/harness/temp_dir.h"

namespace fs = std::filesystem;
using engine::Audio;
using engine::PlayOptions;

namespace {

// A mono 16-bit tone, written as a WAV file the mixer decodes like the game's MP3s.
void writeTone(const fs::path& path, int milliseconds) {
    const std::uint32_t rate = 22050;
    // 300 ms make 6615 samples and 13230 bytes. The product is 32-bit unsigned, which holds for
    // tones up to about 194 s.
    const std::uint32_t samples = rate * milliseconds / 1000;
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Writes the bytes in the machine's own order, which suits WAV on little-endian hosts only.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8, plus the data.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // Goes through the signed type first, because converting a negative floating-point value
        // straight to an unsigned one is undefined.
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
    }
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeTone(dir_ / "kick.wav", 300);
    }

    // Waits on the mixer's own thread, which runs on the wall clock even with the dummy driver.
    static bool stopsWithin(const Audio& audio, int channel, std::chrono::seconds limit) {
        // The steady clock cannot be set back, so a channel that never stops fails the test
        // instead of hanging it.
        const auto until = std::chrono::steady_clock::now() + limit;
        while (audio.isPlaying(channel)) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    engine::TempDir temp_{"velmora_audio"};
    // Initialised from temp_, so it has to stay declared after it.
    const fs::path& dir_ = temp_.path();
};

TEST_F(AudioTest, OpensHeadlessAndFreePlaysAvoidTheReservedChannels) {
    Audio audio(dir_);
    ASSERT_TRUE(audio.isOpen());
    engine::Sound kick = audio.loadSound("kick.wav");
    ASSERT_TRUE(kick);

    // More sounds than reserved channels, all at once, as three jolts and a whistle would.
    for (int i = 0; i < 8; ++i) {
        // Without a channel in the options the mixer picks one; looping keeps the earlier ones
        // busy, so each play needs another.
        const int channel = audio.play(kick, {.loops = -1});
        EXPECT_GT(channel, Audio::kReservedChannels);
        EXPECT_TRUE(audio.isPlaying(channel));
    }
    for (int reserved = 1; reserved <= Audio::kReservedChannels; ++reserved)
        EXPECT_FALSE(audio.isPlaying(reserved));
    audio.stop();
    for (int ch = 1; ch <= Audio::kChannelCount; ++ch) EXPECT_FALSE(audio.isPlaying(ch)) << ch;
}

TEST_F(AudioTest, NamedChannelPlaysThereAndStops) {
    Audio audio(dir_);
    EXPECT_EQ(audio.play("kick.wav", {.channel = 1, .loops = -1, .fadeInMs = 5000}), 1);
    EXPECT_EQ(audio.play("kick.wav", {.channel = 3}), 3);
    // A channel still fading in already counts as playing.
    EXPECT_TRUE(audio.isPlaying(1));
    audio.stop(1);
    EXPECT_FALSE(audio.isPlaying(1));
    // A channel past the last is refused with 0, not moved to a free one; 0 is no channel, as they
    // count from 1.
    EXPECT_EQ(audio.play("kick.wav", {.channel = Audio::kChannelCount + 1}), 0);
}

TEST_F(AudioTest, VolumesReadBackAsSet) {
    Audio audio(dir_);
    audio.setVolume(2, 0.3f);
    audio.setVolume(3, 0.7f);
    // Muting the master must not show in the channels' own volumes, which are read back unscaled.
    audio.setMasterVolume(0);
    EXPECT_FLOAT_EQ(audio.volume(2), 0.3f);
    EXPECT_FLOAT_EQ(audio.volume(3), 0.7f);
    EXPECT_FLOAT_EQ(audio.volume(4), 1.0f);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.0f);
    audio.setMasterVolume(1);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1.0f);

    // Values outside 0 to 1 are clamped, here 1.7 to 1 and -2 to 0.
    audio.setVolume(1, 1.7f);
    EXPECT_FLOAT_EQ(audio.volume(1), 1.0f);
    audio.setMasterVolume(-2);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.0f);
    // Channel 0 addresses all channels, overriding those set one by one above.
    audio.setVolume(0, 0.5f);
    for (int ch = 1; ch <= Audio::kChannelCount; ++ch) EXPECT_FLOAT_EQ(audio.volume(ch), 0.5f) << ch;
}

TEST_F(AudioTest, FadeOutStopsTheChannel) {
    Audio audio(dir_);
    ASSERT_EQ(audio.play("kick.wav", {.channel = 1, .loops = -1}), 1);
    audio.fadeOut(1, 50);
    EXPECT_TRUE(stopsWithin(audio, 1, std::chrono::seconds(10)));
    // A fade-out leaves the channel's volume as it was for the next play.
    EXPECT_FLOAT_EQ(audio.volume(1), 1.0f);

    const int instant = audio.play("kick.wav", {.loops = -1});
    // A fade of 0 ms has to stop the channel before the call returns, so nothing waits here.
    audio.fadeOut(instant, 0);
    EXPECT_FALSE(audio.isPlaying(instant));
}

TEST_F(AudioTest, FadeOutStopsASilentChannelToo) {
    Audio audio(dir_);
    audio.setVolume(1, 0);
    ASSERT_EQ(audio.play("kick.wav", {.channel = 1, .loops = -1}), 1);
    // With nothing audible to fade, the channel has to be free at once and not after the 2000 ms.
    audio.fadeOut(1, 2000);
    EXPECT_FALSE(audio.isPlaying(1));
}

TEST_F(AudioTest, MissingFilePlaysNothing) {
    Audio audio(dir_);
    engine::Sound missing = audio.loadSound("no_such_sound.mp3");
    EXPECT_FALSE(missing);
    EXPECT_EQ(audio.play(missing), 0);
    EXPECT_EQ(audio.play("no_such_sound.mp3", {.channel = 2}), 0);
    EXPECT_FALSE(audio.isPlaying(2));
}

// Sounds decoded ahead on another thread load as if decoded then; names that cannot be
// decoded or would leave the asset folder still give empty sounds, and an audio closed while
// its preload runs waits for it.
TEST_F(AudioTest, PreloadedSoundsLoadAsTheyWouldHave) {
    {
        Audio audio(dir_);
        audio.preload({"kick.wav", "no_such_sound.mp3", "../kick.wav"});
        EXPECT_TRUE(audio.loadSound("kick.wav"));
        EXPECT_FALSE(audio.loadSound("no_such_sound.mp3"));
        EXPECT_FALSE(audio.loadSound("../kick.wav"));
        EXPECT_GT(audio.play("kick.wav"), Audio::kReservedChannels);
        audio.preload({"kick.wav"});  // already loaded: nothing more to decode
        EXPECT_TRUE(audio.loadSound("kick.wav"));
    }
    Audio closedEarly(dir_);
    closedEarly.preload({"kick.wav"});
}

TEST_F(AudioTest, NamesOutsideTheAssetFolderPlayNothing) {
    // The folder's own tone, reached from outside it, or climbing out and back in.
    Audio audio(dir_ / "inner");
    // The folder is made after Audio was given its path, so names have to be looked up at load
    // time.
    fs::create_directories(dir_ / "inner");
    writeTone(dir_ / "inner" / "kick.wav", 300);
    // Shows that the plain name loads, so the refusals below come from the form of the name.
    // "./kick.wav" is refused too, although it stays inside the folder.
    EXPECT_TRUE(audio.loadSound("kick.wav"));
    for (const std::string& name : {(dir_ / "kick.wav").string(), std::string("../kick.wav"),
                                    std::string("./kick.wav"), std::string("x/../kick.wav")}) {
        EXPECT_FALSE(audio.loadSound(name)) << name;
    }
}

TEST_F(AudioTest, WithoutADeviceEveryCallIsANoOp) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    Audio audio(dir_);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver name was read while Audio was built, so restoring the variable does not open this
    // one.
    ASSERT_FALSE(audio.isOpen());
    EXPECT_FALSE(audio.loadSound("kick.wav"));
    EXPECT_EQ(audio.play("kick.wav", {.channel = 1, .loops = -1, .fadeInMs = 100}), 0);
    // These calls return nothing to check; the test is that they come back without a device.
    audio.fadeOut(1, 100);
    audio.pause();
    audio.resume();
    audio.stop();
    EXPECT_FALSE(audio.isPlaying(1));
    // The mute toggle reads the master volume back, so volumes still keep their values.
    audio.setMasterVolume(0);
    audio.setVolume(2, 0.3f);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.volume(2), 0.3f);
}

// Headless runs: sounds keep to the game's clock, however fast it is stepped.
TEST_F(AudioTest, OnTheGameClockChannelsFreeUpWhenTheirSoundsEnd) {
    double now = 0;
    Audio audio(dir_, [&] { return now; });
    ASSERT_TRUE(audio.isOpen());
    const engine::Sound kick = audio.loadSound("kick.wav");  // 300 ms

    // Every free channel taken by one frame of kicks, then the same again a second later.
    const int free = Audio::kChannelCount - Audio::kReservedChannels;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < free; ++i) EXPECT_GT(audio.play(kick), Audio::kReservedChannels);
        EXPECT_EQ(audio.play(kick), 0);
        now += 299;
        EXPECT_TRUE(audio.isPlaying(Audio::kReservedChannels + 1));
        now += 2;
        EXPECT_FALSE(audio.isPlaying(Audio::kReservedChannels + 1));
        now += 1000;
    }

    // A repeat plays the length again; a loop until stopped or faded out.
    ASSERT_EQ(audio.play(kick, {.channel = 3, .loops = 1}), 3);
    ASSERT_EQ(audio.play(kick, {.channel = 1, .loops = -1, .fadeInMs = 5000}), 1);
    now += 599;
    EXPECT_TRUE(audio.isPlaying(3));
    now += 2;
    EXPECT_FALSE(audio.isPlaying(3));
    now += 60000;
    EXPECT_TRUE(audio.isPlaying(1));
    audio.fadeOut(1, 2000);
    now += 1999;
    EXPECT_TRUE(audio.isPlaying(1));
    now += 2;
    EXPECT_FALSE(audio.isPlaying(1));
}

TEST_F(AudioTest, OnTheGameClockAPauseHoldsTheRestOfASound) {
    double now = 0;
    Audio audio(dir_, [&] { return now; });
    ASSERT_EQ(audio.play("kick.wav", {.channel = 2}), 2);
    now += 200;
    audio.pause();
    now += 10000;
    EXPECT_TRUE(audio.isPlaying(2));
    audio.resume();
    now += 99;
    EXPECT_TRUE(audio.isPlaying(2));
    now += 2;
    EXPECT_FALSE(audio.isPlaying(2));

    ASSERT_EQ(audio.play("kick.wav", {.channel = 2, .loops = -1}), 2);
    audio.stop(2);
    EXPECT_FALSE(audio.isPlaying(2));
}

TEST_F(AudioTest, GeneratedMp3AssetsPlay) {
    const fs::path assets = VELMORA_ASSET_DIR;
    fs::path mp3;
    std::error_code ec;
    // The error code keeps a missing folder from throwing: the loop then has no entries and the
    // test is skipped.
    for (const auto& entry : fs::directory_iterator(assets, ec)) {
        if (entry.path().extension() == ".mp3") {
            mp3 = entry.path();
            break;
        }
    }
    if (mp3.empty()) GTEST_SKIP() << "the asset generator has not written any MP3 yet";
    Audio audio(assets);
    engine::Sound sound = audio.loadSound(mp3.filename().string());
    ASSERT_TRUE(sound) << mp3;
    EXPECT_GT(audio.play(sound, {.loops = -1}), Audio::kReservedChannels);
}

}  // namespace
