#include "engine/audio/Audio.h"

#include "engine/io/PackagedFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Channel 0 is the music's; effects take the others, which grow on demand.
constexpr int musicChannel = 0;
constexpr int effectGroup = 1;
constexpr int firstChannels = 16;
constexpr int mostChannels = 256;

struct LoadSlot {
    std::string name;
    Audio::LoadDone done;
    bool cancelled = false;
};

struct State {
    bool open = false;
    int channels = 0;
    std::vector<std::shared_ptr<LoadSlot>> loads;
    std::shared_ptr<Sound> music;
    double master = 1;
};

State& state() {
    static State instance;
    return instance;
}

// 0 to 1, anything else (NaN included) clamped, to SDL_mixer's 0 to 128.
int mixVolume(double volume) {
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME));
}

void allocateChannels(int count) {
    State& s = state();
    s.channels = Mix_AllocateChannels(count);
    Mix_ReserveChannels(1);
    if (s.channels > 1) Mix_GroupChannels(1, s.channels - 1, effectGroup);
}

} // namespace

Sound::~Sound() {
    Mix_FreeChunk(chunk_);
}

bool Audio::init() {
    State& s = state();
    if (s.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s.open = true;
    allocateChannels(firstChannels);
    Mix_MasterVolume(mixVolume(s.master));
    return true;
}

void Audio::quit() {
    State& s = state();
    if (!s.open) return;
    Mix_HaltChannel(-1);
    s.music.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    s.channels = 0;
}

bool Audio::isOpen() {
    return state().open;
}

Token Audio::load(std::string name, LoadDone done) {
    auto slot = std::make_shared<LoadSlot>(LoadSlot{std::move(name), std::move(done)});
    state().loads.push_back(slot);
    return Token([weak = std::weak_ptr<LoadSlot>(slot)] {
        if (const auto slot = weak.lock()) slot->cancelled = true;
    });
}

void Audio::poll() {
    // Loads asked for from a callback wait for the next poll.
    const auto loads = std::exchange(state().loads, {});
    for (const auto& slot : loads) {
        if (slot->cancelled) continue;
        std::shared_ptr<Sound> sound;
        if (state().open) {
            if (const auto bytes = PackagedFiles::read(slot->name); bytes && !bytes->empty()) {
                SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
                if (Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr)
                    sound = std::make_shared<Sound>(chunk);
            }
        }
        // An earlier callback may have cancelled this one.
        if (!slot->cancelled && slot->done) slot->done(std::move(sound));
    }
}

void Audio::playMusic(const std::shared_ptr<Sound>& sound, int repeats, double volume) {
    State& s = state();
    stopMusic();
    if (!s.open || !sound) return;
    s.music = sound;
    Mix_Volume(musicChannel, mixVolume(volume));
    Mix_PlayChannel(musicChannel, sound->chunk(), repeats >= endless ? -1 : std::max(repeats, 0));
}

void Audio::stopMusic() {
    State& s = state();
    if (s.open) Mix_HaltChannel(musicChannel);
    s.music.reset();
}

bool Audio::isMusicPlaying() {
    return state().open && state().music && Mix_Playing(musicChannel);
}

void Audio::setMusicVolume(double volume) {
    if (state().open) Mix_Volume(musicChannel, mixVolume(volume));
}

void Audio::playEffect(const std::shared_ptr<Sound>& sound, double volume) {
    State& s = state();
    if (!s.open || !sound) return;
    int channel = Mix_GroupAvailable(effectGroup);
    if (channel < 0 && s.channels < mostChannels) {
        allocateChannels(std::min(s.channels * 2, mostChannels));
        channel = Mix_GroupAvailable(effectGroup);
    }
    if (channel < 0) channel = Mix_GroupOldest(effectGroup);
    if (channel < 0) return;
    // The volume first, so the effect never starts at another one's.
    Mix_Volume(channel, mixVolume(volume));
    Mix_PlayChannel(channel, sound->chunk(), 0);
}

void Audio::setMasterVolume(double volume) {
    State& s = state();
    s.master = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
    if (s.open) Mix_MasterVolume(mixVolume(s.master));
}

double Audio::masterVolume() {
    return state().master;
}

} // namespace engine
