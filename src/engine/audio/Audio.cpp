#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

namespace engine {

Sound::~Sound() {
    Mix_FreeChunk(chunk_);
}

bool Audio::init() {
    return false;
}
void Audio::quit() {}
bool Audio::isOpen() {
    return false;
}
Token Audio::load(std::string, LoadDone) {
    return {};
}
void Audio::poll() {}
void Audio::playMusic(const std::shared_ptr<Sound>&, int, double) {}
void Audio::stopMusic() {}
bool Audio::isMusicPlaying() {
    return false;
}
void Audio::setMusicVolume(double) {}
void Audio::playEffect(const std::shared_ptr<Sound>&, double) {}
void Audio::setMasterVolume(double) {}
double Audio::masterVolume() {
    return 1;
}

} // namespace engine
