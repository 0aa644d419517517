/*
 * Plays one background track at a time and any number of effects through a replaceable backend.
 * Both kinds of playback go through getSound, which answers at once from loaded sounds or queues
 * the request until its file arrives. Since the answer may come late, a request number guards the
 * background track and an epoch guards against a changed backend.
 */
#include "game/manager/MusicMng.h"

#include "engine/audio/Audio.h"
#include "engine/io/PackagedFiles.h"
#include "game/GameContext.h"
#include "game/configs/GameConfig.h"
#include "game/net/DebugMng.h"

#include <utility>

MusicMng::State& MusicMng::state() {
    return GameContext::state<State>();
}

// Loaded sounds are handles of the old backend and must not reach the new one, so they are dropped
// with the queued requests. Raising both counters makes late answers fail their checks. Volumes
// are kept.
void MusicMng::setBackend(std::shared_ptr<Backend> backend) {
    State& s = state();
    if (s.backend && s.playing) s.backend->stopMusic();
    s.backend = std::move(backend);
    s.playing = false;
    s.pendingBg = false;
    s.curBgName.clear();
    s.sndDic.clear();
    s.loading.clear();
    ++s.bgRequest;
    ++s.backendEpoch;
}

MusicMng::Backend& MusicMng::backend() {
    // Created on first use, which also covers a null pointer given to setBackend.
    State& s = state();
    if (!s.backend) s.backend = makeDefaultBackend();
    return *s.backend;
}

// May call `use` before returning, so callers must have their state ready. If the name is refused
// or the load fails, `use` is never called.
void MusicMng::getSound(const std::string& name, std::function<void(const Backend::Sound&)> use) {
    State& s = state();
    if (auto it = s.sndDic.find(name); it != s.sndDic.end()) {
        use(it->second);
        return;
    }
    std::string path = "assets/mp3/" + name + ".mp3";
    // Sound ids come from the configuration too; a path that could leave the packaged files is none.
    if (!engine::PackagedFiles::isSafeName(path)) return;
    auto& waiting = s.loading[name];
    waiting.push_back(std::move(use));
    // One load per sound; later requests wait for it.
    if (waiting.size() > 1) return;
    std::uint64_t epoch = s.backendEpoch;
    backend().load(path, [name, epoch](Backend::Sound sound) {
        State& s = state();
        if (epoch != s.backendEpoch) return;
        // Taking the queue out before the check lets a later request retry a failed load, and
        // callbacks can ask for sounds without touching the list being walked.
        auto node = s.loading.extract(name);
        if (!sound) {
            DebugMng::debug("sound " + name + " failed to load", "MusicMng", DebugMng::ERROR);
            return;
        }
        s.sndDic[name] = sound;
        if (node.empty()) return;
        for (auto& use : node.mapped())
            use(sound);
    });
}

void MusicMng::init() {
    musicSet(GameConfig::isBgOn());
    musicVolumn(GameConfig::musicBgVolumn(), true);
    musicVolumn(GameConfig::musicEffectVolumn(), false);
}

// The off branch keeps curBgName, so switching on afterwards can start the same track. The
// configuration must already say on by then, because playBg checks it again.
void MusicMng::musicSet(bool isBgOn) {
    State& s = state();
    if (!isBgOn) {
        if (s.playing) backend().stopMusic();
        s.playing = false;
        s.pendingBg = false;
        ++s.bgRequest;
        backend().setMasterVolume(1);
        return;
    }
    if (!s.curBgName.empty()) playBg(s.curBgName);
    // Music and effects carry their own volumes; the master stays full.
    backend().setMasterVolume(1);
}

// The effect volume is only stored and applies from the next effect. The music volume reaches a
// running track at once, and a loading one when it starts.
void MusicMng::musicVolumn(double volumn, bool isBg) {
    State& s = state();
    if (!isBg) {
        s.effectVolumn = volumn;
        return;
    }
    s.bgVolumn = volumn;
    if (s.playing) backend().setMusicVolume(volumn);
}

void MusicMng::clearBg() {
    State& s = state();
    if (!s.playing && !s.pendingBg) return;
    ++s.bgRequest;
    if (s.playing) backend().stopMusic();
    s.playing = false;
    s.pendingBg = false;
    s.curBgName.clear();
}

void MusicMng::playBg(const std::string& name) {
    State& s = state();
    if (!GameConfig::isBgOn()) {
        s.curBgName = name;
        return;
    }
    clearBg();
    s.curBgName = name;
    if (name.empty()) return;
    // If A holds number 5 and B is requested while A loads, clearBg raises the counter to 6 and B
    // takes 7. A's answer no longer matches and is ignored.
    std::uint64_t request = ++s.bgRequest;
    // Set before getSound, because a sound already loaded calls back immediately and clears it.
    s.pendingBg = true;
    getSound(name, [request](const Backend::Sound& sound) {
        State& s = state();
        // Music switched off or replaced while the file loaded.
        if (request != s.bgRequest || !GameConfig::isBgOn()) return;
        s.pendingBg = false;
        backend().playMusic(sound, s.bgVolumn, LOOPS);
        s.playing = true;
    });
}

void MusicMng::playEffect(const std::string& name) {
    if (!GameConfig::isEffectOn() || name.empty()) return;
    getSound(name, [](const Backend::Sound& sound) {
        // Effects may have been switched off during the load. Requests queued for the same sound
        // each play once it arrives.
        if (!GameConfig::isEffectOn()) return;
        backend().playEffect(sound, state().effectVolumn);
    });
}

namespace {
// The packaged sounds through the engine's mixer.
class AudioBackend : public MusicMng::Backend {
public:
    void load(const std::string& path, std::function<void(Sound)> done) override {
        std::uint64_t id = nextLoad++;
        loads[id] = engine::Audio::load(
            path, [this, id, done = std::move(done)](std::shared_ptr<engine::Sound> sound) mutable {
                auto callback = std::move(done);
                // Dropping the token may free this closure: only locals are used after it.
                loads.erase(id);
                // A null sound stays null through the cast, which is how getSound recognises a
                // failed load.
                callback(std::static_pointer_cast<const void>(std::move(sound)));
            });
    }
    void playMusic(const Sound& sound, double volume, std::int32_t loops) override {
        engine::Audio::playMusic(chunk(sound), loops, volume);
    }
    void stopMusic() override { engine::Audio::stopMusic(); }
    void setMusicVolume(double volume) override { engine::Audio::setMusicVolume(volume); }
    void playEffect(const Sound& sound, double volume) override {
        engine::Audio::playEffect(chunk(sound), volume);
    }
    void setMasterVolume(double volume) override { engine::Audio::setMasterVolume(volume); }

private:
    // Restores the type that load erased. This is valid only for handles made by this backend.
    static std::shared_ptr<engine::Sound> chunk(const Sound& sound) {
        return std::const_pointer_cast<engine::Sound>(std::static_pointer_cast<const engine::Sound>(sound));
    }
    // A pending load's token dies with the backend, so no callback reaches a replaced one.
    std::unordered_map<std::uint64_t, engine::Token> loads;
    std::uint64_t nextLoad = 0;
};
} // namespace

std::shared_ptr<MusicMng::Backend> MusicMng::makeDefaultBackend() {
    return std::make_shared<AudioBackend>();
}
