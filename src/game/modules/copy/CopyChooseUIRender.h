#pragma once

#include "game/modules/copy/CopyCardRender.h"

#include <memory>

class Scene;

// A scene card of the scene chooser: the dungeon's card with the elite flag, the scene's number and
// name, and either its vigour cost (open) or the lock (not yet opened, grey and untappable).
class CopyChooseUIRender : public CopyCardRender {
public:
    std::shared_ptr<Scene> scene() const;
    const std::shared_ptr<engine::Image>& eliteFlag() const { return eliteFlag_; }
    const std::shared_ptr<engine::Image>& lock() const { return lock_; }
    const std::shared_ptr<MyNumTF>& sortLab() const { return sortLab_; }

    void draw() override;
    void onRenderClick() override;

protected:
    CopyChooseUIRender() { longTouch = false; }

private:
    friend class BaseSprite;
    std::shared_ptr<engine::Image> eliteFlag_;
    std::shared_ptr<engine::Image> levelFrame_;
    std::shared_ptr<engine::Image> word_;
    std::shared_ptr<MyNumTF> sortLab_;
    std::shared_ptr<engine::Image> sceneName_;
    std::shared_ptr<engine::Image> lock_;
};
