#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// One looping background music at a time and overlapping one-shot effects, each a packaged sound
// named by its id ("assets/mp3/" + id + ".mp3"). Applies the sound settings of GameConfig.
class MusicMng {
public:
    static constexpr const char* VIP_LEVELUP = "1";
    static constexpr const char* UI = "2";
    static constexpr const char* Lottery = "3";
    static constexpr const char* SWALLOW = "3";
    static constexpr const char* System_Alert = "4";
    static constexpr const char* LOGIN_BTN = "5";
    static constexpr const char* BATTLE_VICTORY = "6";
    static constexpr const char* BATTLE_LOSE = "7";
    static constexpr const char* BUY_VIGOUR = "8";
    static constexpr const char* GET_PROPS = "9";
    static constexpr const char* GET_GOLD = "10";
    static constexpr const char* NORMAL_ATTACK_HIT = "28";
    static constexpr const char* NORMAL_ATTACK_HIT_CRITICAL = "29";
    static constexpr const char* INTO_BATTLE = "31";
    static constexpr const char* Alert = "32";
    static constexpr const char* JJC_VICTORY = "33";
    static constexpr const char* JJC_LOSE = "34";
    static constexpr const char* CARD_LEVELUP = "35";
    static constexpr const char* PMH_SUCCESS = "36";
    static constexpr const char* PMH_SEARCH = "37";
    static constexpr const char* SKILL = "39";
    static constexpr const char* HURT = "40";
    static constexpr const char* HURT_2 = "41";
    static constexpr const char* DEAD = "42";
    static constexpr const char* LOCK_CARD = "43";
    static constexpr const char* BTN = "44";
    static constexpr const char* USER_LEVELEUP = "47";
    static constexpr const char* INLAY = "48";
    static constexpr const char* SELECTED = "49";
    static constexpr const char* BATTLE = "50";
    static constexpr const char* DEAD_LONG = "100";
    static constexpr std::int32_t LOOPS = 0x7FFFFFFF;

    // The sound device. Loads complete later, on the application thread.
    class Backend {
    public:
        using Sound = std::shared_ptr<const void>;
        virtual ~Backend() = default;
        // `done` receives the decoded sound, or null when the file is missing or unreadable.
        virtual void load(const std::string& path, std::function<void(Sound)> done) = 0;
        virtual void playMusic(const Sound& sound, double volume, std::int32_t loops) = 0;
        virtual void stopMusic() = 0;
        virtual void setMusicVolume(double volume) = 0;
        virtual void playEffect(const Sound& sound, double volume) = 0;
        virtual void setMasterVolume(double volume) = 0;
    };

    // Replaces the sound device and forgets every sound and the music (tests install a fake).
    static void setBackend(std::shared_ptr<Backend> backend);

    static void init();
    static void musicSet(bool isBgOn);
    static void musicVolumn(double volumn, bool isBg);
    static void clearBg();
    // "" gives silence.
    static void playBg(const std::string& name);
    static void playEffect(const std::string& name);

    static bool isPlaying() { return state().playing; }
    static const std::string& curBgName() { return state().curBgName; }
    static bool isCached(const std::string& name) { return state().sndDic.count(name) != 0; }

private:
    struct State {
        std::shared_ptr<Backend> backend;
        bool playing = false;
        // A music asked for with music on whose file is still loading.
        bool pendingBg = false;
        std::string curBgName;
        double bgVolumn = 1;
        double effectVolumn = 1;
        std::unordered_map<std::string, Backend::Sound> sndDic;
        // Handlers waiting for a sound whose file is loading.
        std::unordered_map<std::string, std::vector<std::function<void(const Backend::Sound&)>>> loading;
        // Bumped by every music change, so a music whose load ends late knows it was replaced.
        std::uint64_t bgRequest = 0;
        std::uint64_t backendEpoch = 0;
    };
    static State& state();
    static Backend& backend();
    static std::shared_ptr<Backend> makeDefaultBackend();
    static void getSound(const std::string& name, std::function<void(const Backend::Sound&)> use);
};
