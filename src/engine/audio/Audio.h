#pragma once

#include "engine/core/Token.h"

#include <functional>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// One decoded packaged sound. Freeing it stops every channel that plays it.
class Sound {
public:
    explicit Sound(Mix_Chunk* chunk) : chunk_(chunk) {}
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

// MP3 music and effects through SDL2_mixer: one music channel and any number of overlapping
// effects. Volumes run from 0 to 1; a sound's volume is scaled by the master volume.
class Audio {
public:
    // Music repeats this many times means endless.
    static constexpr int endless = 2147483647;
    using LoadDone = std::function<void(std::shared_ptr<Sound>)>;

    static bool init();
    static void quit();
    static bool isOpen();

    // Loads a packaged file ("assets/mp3/44.mp3"); done gets the sound, or nullptr on failure, from a
    // later poll, never inside load. Destroying the token cancels the callback.
    static Token load(std::string name, LoadDone done);
    // Runs the loads asked for since the last poll; once a frame.
    static void poll();

    // Plays from the beginning, repeating `repeats` more times (endless for ever); replaces the music.
    static void playMusic(const std::shared_ptr<Sound>& sound, int repeats, double volume);
    static void stopMusic();
    static bool isMusicPlaying();
    static void setMusicVolume(double volume);
    // Plays once from the beginning on a free channel.
    static void playEffect(const std::shared_ptr<Sound>& sound, double volume);
    static void setMasterVolume(double volume);
    static double masterVolume();
};

} // namespace engine
