/*
 * Drives the static MusicMng against a fake playback device and checks what reaches that device. A
 * playBg or playEffect call makes MusicMng ask for a load, which stays queued until the test calls
 * finish(), so the state before and after a file arrives can be checked apart. The fixture puts
 * the sound settings in GameConfig and installs a new backend before init(). The switch and the
 * volumes live in GameConfig as well as passing through MusicMng, so a test has to keep the two in
 * step.
 */
#include "game/manager/MusicMng.h"
#include "game/GameTestContext.h"
#include "game/configs/GameConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Loads finish only when the test says so; every device call is recorded.
class FakeBackend : public MusicMng::Backend {
public:
    // Paths listed here complete with a null sound, which stands for a failed load.
    std::set<std::string> missing;
    std::vector<std::pair<std::string, std::function<void(Sound)>>> pending;
    int loads = 0;
    std::string music;
    double musicVolume = -1;
    int musicLoops = 0;
    int musicStarts = 0;
    std::vector<std::pair<std::string, double>> effects;
    double master = -1;

    void load(const std::string& path, std::function<void(Sound)> done) override {
        ++loads;
        pending.emplace_back(path, std::move(done));
    }
    // Completes every load asked for so far.
    void finish() {
        // The batch is moved out first, so a callback that asks for another load appends to the
        // emptied queue and not to the vector being walked. That new load waits for the next
        // finish().
        auto batch = std::move(pending);
        pending.clear();
        for (auto& [path, done] : batch)
            done(missing.count(path) ? nullptr : std::make_shared<const std::string>(path));
    }
    void playMusic(const Sound& sound, double volume, std::int32_t loops) override {
        music = name(sound);
        musicVolume = volume;
        musicLoops = loops;
        ++musicStarts;
    }
    void stopMusic() override { music.clear(); }
    void setMusicVolume(double volume) override { musicVolume = volume; }
    void playEffect(const Sound& sound, double volume) override { effects.emplace_back(name(sound), volume); }
    void setMasterVolume(double volume) override { master = volume; }

    // finish() hands out the path itself as the sound, so casting back gives the path. The sound
    // must be non-null and come from finish().
    static std::string name(const Sound& sound) {
        return *std::static_pointer_cast<const std::string>(sound);
    }
};

class Music : public GameTest {
protected:
    std::shared_ptr<FakeBackend> fake = std::make_shared<FakeBackend>();

    void SetUp() override {
        GameConfig::isBgOn() = true;
        GameConfig::isEffectOn() = true;
        GameConfig::musicBgVolumn() = 0.3;
        GameConfig::musicEffectVolumn() = 1;
        MusicMng::setBackend(fake);
        MusicMng::init();
    }

    // The setting changes before musicSet() runs, so MusicMng finds both values equal.
    void switchMusic(bool on) {
        GameConfig::isBgOn() = on;
        MusicMng::musicSet(on);
    }
};

TEST_F(Music, PlaysLoopingAtTheMusicVolumeOnceLoaded) {
    MusicMng::playBg(MusicMng::UI);
    EXPECT_EQ(fake->music, "");
    fake->finish();
    EXPECT_EQ(fake->music, "assets/mp3/2.mp3");
    EXPECT_EQ(fake->musicVolume, 0.3);
    EXPECT_EQ(fake->musicLoops, 0x7FFFFFFF);
    EXPECT_TRUE(MusicMng::isPlaying());

    // The same music again restarts it, from the cache.
    MusicMng::playBg(MusicMng::UI);
    // No finish() is needed this time: starts go from 1 to 2 while loads stay at 1.
    EXPECT_EQ(fake->musicStarts, 2);
    EXPECT_EQ(fake->loads, 1);
}

TEST_F(Music, MusicAndEffectsEachPlayAtTheirOwnVolume) {
    // The flag picks the volume: false is for effects, true for music.
    MusicMng::musicVolumn(0.25, false);
    MusicMng::playBg(MusicMng::UI);
    fake->finish();
    switchMusic(false);
    switchMusic(true);
    fake->finish();
    // The master stays full, so music is not scaled by the effect volume.
    EXPECT_EQ(fake->master, 1);
    EXPECT_EQ(fake->musicVolume, 0.3);
    MusicMng::playEffect(MusicMng::BTN);
    fake->finish();
    ASSERT_EQ(fake->effects.size(), 1u);
    EXPECT_EQ(fake->effects[0].second, 0.25);
}

TEST_F(Music, OffRemembersAndOnStartsFromTheBeginning) {
    switchMusic(false);
    EXPECT_EQ(fake->master, 1);
    MusicMng::playBg(MusicMng::BATTLE);
    // While music is off, playBg() just stores the id; the load is put off until the switch goes
    // on.
    EXPECT_EQ(fake->loads, 0);
    EXPECT_EQ(MusicMng::curBgName(), "50");
    switchMusic(true);
    fake->finish();
    EXPECT_EQ(fake->music, "assets/mp3/50.mp3");

    switchMusic(false);
    EXPECT_EQ(fake->music, "");
    EXPECT_EQ(MusicMng::curBgName(), "50");
    switchMusic(true);
    EXPECT_EQ(fake->music, "assets/mp3/50.mp3");
    // One start came from the finished load, the second from the cache when the music was switched
    // back on.
    EXPECT_EQ(fake->musicStarts, 2);
}

TEST_F(Music, SilenceWhileOffStaysSilent) {
    switchMusic(false);
    MusicMng::playBg("");
    switchMusic(true);
    fake->finish();
    EXPECT_EQ(fake->loads, 0);
    EXPECT_FALSE(MusicMng::isPlaying());

    MusicMng::playBg("2");
    fake->finish();
    MusicMng::playBg("");
    EXPECT_EQ(fake->music, "");
    EXPECT_EQ(MusicMng::curBgName(), "");
}

TEST_F(Music, LateLoadDoesNotStartAfterSwitchOffOrNewerMusic) {
    MusicMng::playBg("2");
    switchMusic(false);
    // The load asked for before the switch-off completes here. It fills the cache but starts
    // nothing.
    fake->finish();
    EXPECT_EQ(fake->music, "");
    EXPECT_FALSE(MusicMng::isPlaying());

    switchMusic(true); // "2" is cached now and starts at once
    EXPECT_EQ(fake->music, "assets/mp3/2.mp3");

    MusicMng::playBg("50");
    // Both loads complete in one finish(), "50" first. Just the newest id may start, so starts go
    // from 1 to 2, not 3.
    MusicMng::playBg("6");
    fake->finish();
    EXPECT_EQ(fake->music, "assets/mp3/6.mp3");
    EXPECT_EQ(MusicMng::curBgName(), "6");
    EXPECT_EQ(fake->musicStarts, 2);
}

TEST_F(Music, EffectsOverlapAtTheEffectVolume) {
    MusicMng::musicVolumn(0.5, false);
    MusicMng::playEffect(MusicMng::BTN);
    MusicMng::playEffect(MusicMng::BTN);
    fake->finish();
    ASSERT_EQ(fake->effects.size(), 2u);
    // Two requests made during one pending load share it, yet both play.
    EXPECT_EQ(fake->loads, 1);
    EXPECT_EQ(fake->effects[0].second, 0.5);

    MusicMng::playEffect(MusicMng::BTN);
    EXPECT_EQ(fake->effects.size(), 3u);
}

TEST_F(Music, EffectsOffPlayAndLoadNothing) {
    GameConfig::isEffectOn() = false;
    MusicMng::playEffect(MusicMng::SELECTED);
    fake->finish();
    EXPECT_EQ(fake->loads, 0);
    EXPECT_TRUE(fake->effects.empty());
}

TEST_F(Music, MusicVolumeAppliesAtOnceEffectVolumeLater) {
    MusicMng::playBg("2");
    fake->finish();
    MusicMng::musicVolumn(0.8, true);
    EXPECT_EQ(fake->musicVolume, 0.8);
    MusicMng::musicVolumn(0.2, false);
    EXPECT_EQ(fake->musicVolume, 0.8);
}

TEST_F(Music, MissingFileLeavesNoTrace) {
    fake->missing.insert("assets/mp3/99.mp3");
    MusicMng::playEffect("99");
    fake->finish();
    EXPECT_TRUE(fake->effects.empty());
    EXPECT_FALSE(MusicMng::isCached("99"));
    MusicMng::playEffect("99");
    // A failed load is not cached, so the second request asks the backend again.
    EXPECT_EQ(fake->loads, 2);
}

TEST_F(Music, IdsThatLeaveThePackagedFilesAreNotLoaded) {
    // An id becomes part of a path, as "2" becomes assets/mp3/2.mp3, so separators in it could
    // lead out of that folder.
    MusicMng::playEffect("../../etc/passwd");
    MusicMng::playBg("a\\b");
    EXPECT_EQ(fake->loads, 0);
}

TEST_F(Music, ClearBgWhileOffKeepsTheRememberedId) {
    switchMusic(false);
    MusicMng::playBg("7");
    MusicMng::clearBg();
    EXPECT_EQ(MusicMng::curBgName(), "7");
}

} // namespace
