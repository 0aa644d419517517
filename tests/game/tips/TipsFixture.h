#pragma once

#include "game/display/ScreenFixture.h"
#include "game/faces/FacesFixture.h"

#include "engine/display/TouchProcessor.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"

#include <memory>

// The faces' art and sample records with the screen layers on the stage, a touch processor and a
// sound device that logs effects.
class TipsTest : public Faces {
protected:
    void SetUp() override {
        Faces::SetUp();
        SceneMng::init(root);
        effects = std::make_shared<EffectLog>();
        MusicMng::setBackend(effects);
        touches = std::make_unique<engine::TouchProcessor>(frames.stage());
        AssetMng::isBaseUIResLoaded() = true;
    }
    void TearDown() override {
        touches.reset();
        Faces::TearDown();
    }
    // Frames of 25 ms: one tick of the gain notices each.
    void ticks(int n) { frames.run(n, 25); }
    // Runs a tip's zoom-in or zoom-out to its end.
    void settle() { frames.run(12, 17); }
    int played(const std::string& effect) const {
        int n = 0;
        for (const auto& path : effects->played)
            if (path.find("/" + effect + ".mp3") != std::string::npos) ++n;
        return n;
    }

    std::shared_ptr<EffectLog> effects;
    std::unique_ptr<engine::TouchProcessor> touches;
};
