#pragma once

#include "game/manager/MusicMng.h"

#include <memory>
#include <string>
#include <vector>

// A silent sound device: sounds load at once, and the effects played are listed by file.
class EffectLog : public MusicMng::Backend {
public:
    std::vector<std::string> played;
    void load(const std::string& path, std::function<void(Sound)> done) override {
        done(std::make_shared<const std::string>(path));
    }
    void playMusic(const Sound&, double, std::int32_t) override {}
    void stopMusic() override {}
    void setMusicVolume(double) override {}
    void playEffect(const Sound& sound, double) override {
        played.push_back(*std::static_pointer_cast<const std::string>(sound));
    }
    void setMasterVolume(double) override {}
};
