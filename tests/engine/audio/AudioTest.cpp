/*
 * Drives sound loading, playback and volume through SDL_mixer's dummy driver, using a temporary
 * directory as the package root. The suite setup builds one broken MP3 and, if the lame encoder
 * runs, one real MP3 from a generated tone. Around each test the fixture swaps the process-wide
 * root and opens and closes the audio device. Loads report through a callback that runs in
 * Audio::poll, so a test has to keep the returned token and poll before it looks at the result.
 */
#include "engine/audio/Audio.h"
#include "engine/io/PackagedFiles.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A 0.2 s mono 22050 Hz sine as a WAV file.
void writeTone(const fs::path& path) {
    // 22050 / 5 gives 4410 samples of two bytes, so the data chunk is 8820 bytes and the RIFF size
    // field is 36 + 8820 = 8856.
    const std::uint32_t rate = 22050, samples = rate / 5;
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    // In order: format chunk length, PCM, one channel, sample rate, bytes per second (44100),
    // bytes per frame, bits per sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(i * 440.0 * 6.2831853 / rate))));
}

class AudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The final 0 keeps a driver already chosen in the environment. It has to be set before
        // SetUp opens the device.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // mkdtemp overwrites the X's in place, so afterwards the string holds the real directory
        // name.
        std::string pattern = (fs::temp_directory_path() / "elm-audio-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "assets/mp3");
        std::ofstream(root_ / "assets/mp3/bad.mp3") << "this is no sound at all";
        writeTone(root_ / "tone.wav");
        const std::string command = "lame --quiet " + (root_ / "tone.wav").string() + " " +
                                    (root_ / "assets/mp3/44.mp3").string() + " >/dev/null 2>&1";
        // Without lame the shell command fails and the flag stays false, and tests that need a
        // real MP3 skip that part.
        haveMp3_ = std::system(command.c_str()) == 0 && fs::exists(root_ / "assets/mp3/44.mp3");
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }
    void SetUp() override {
        previousRoot_ = PackagedFiles::root();
        PackagedFiles::setRoot(root_);
        ASSERT_TRUE(Audio::init()) << Mix_GetError();
    }
    void TearDown() override {
        Audio::quit();
        PackagedFiles::setRoot(previousRoot_);
    }
    std::shared_ptr<Sound> loadNow(const std::string& name) {
        std::shared_ptr<Sound> sound;
        bool called = false;
        // The token must live until the poll, since dropping it cancels the load. It is declared
        // after the locals the callback captures, so it is released before them.
        Token token = Audio::load(name, [&](std::shared_ptr<Sound> s) {
            called = true;
            sound = std::move(s);
        });
        EXPECT_FALSE(called); // never inside load
        Audio::poll();
        EXPECT_TRUE(called);
        return sound;
    }
    static inline fs::path root_;
    static inline bool haveMp3_ = false;
    fs::path previousRoot_;
};

TEST_F(AudioTest, LoadsAPackagedMp3AndPlaysMusicAndEffects) {
    if (!haveMp3_) GTEST_SKIP() << "lame is not installed: no MP3 to load";
    const auto sound = loadNow("assets/mp3/44.mp3");
    ASSERT_NE(sound, nullptr) << Mix_GetError();
    Audio::playMusic(sound, Audio::endless, 0.3);
    EXPECT_TRUE(Audio::isMusicPlaying());
    // The 40 effects plus the looping music make the 41 playing channels expected below.
    for (int i = 0; i < 40; ++i)
        Audio::playEffect(sound, 1); // more than the first channels
    EXPECT_GE(Mix_Playing(-1), 41);
    Audio::setMusicVolume(0.5);
    // A volume of -1 only queries. Half of SDL_mixer's maximum of 128 is 64.
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    Audio::stopMusic();
    EXPECT_FALSE(Audio::isMusicPlaying());
}

TEST_F(AudioTest, MissingUnsafeOrCorruptFilesFailOnTheNextPoll) {
    for (const std::string name :
         {"assets/mp3/none.mp3", "assets/mp3/bad.mp3", "../tone.wav", "/etc/passwd", ""})
        EXPECT_EQ(loadNow(name), nullptr) << name;
}

TEST_F(AudioTest, CancelledLoadsNeverCallBack) {
    bool first = false, second = false;
    Token secondToken;
    Token firstToken = Audio::load("assets/mp3/none.mp3", [&](std::shared_ptr<Sound>) {
        first = true;
        // Both loads are already queued when this runs, so the poll has to check each token just
        // before calling back.
        secondToken.reset(); // a callback cancels a later load of the same poll
    });
    secondToken = Audio::load("assets/mp3/none.mp3", [&](std::shared_ptr<Sound>) { second = true; });
    {
        Token dropped = Audio::load("assets/mp3/none.mp3", [](std::shared_ptr<Sound>) { FAIL(); });
    }
    Audio::poll();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST_F(AudioTest, VolumesAreClampedAndSoundsOutliveTheDevice) {
    Audio::setMasterVolume(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Audio::masterVolume(), 0);
    Audio::setMasterVolume(7);
    EXPECT_EQ(Audio::masterVolume(), 1);
    Audio::setMusicVolume(-1);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    // A plain return instead of a skip, because the clamping checks above have already counted.
    if (!haveMp3_) return;
    auto sound = loadNow("assets/mp3/44.mp3");
    ASSERT_NE(sound, nullptr);
    Audio::playEffect(sound, std::numeric_limits<double>::infinity());
    Audio::quit();
    // Releases the last reference held here after the device has closed, which must not crash.
    sound.reset();
    Audio::playEffect(sound, 1); // closed: nothing happens
    EXPECT_EQ(loadNow("assets/mp3/44.mp3"), nullptr);
}

} // namespace
} // namespace engine
