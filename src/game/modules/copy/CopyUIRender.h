#pragma once

#include "game/modules/copy/CopyCardRender.h"

#include <memory>

class Copy;

// A dungeon card of the dungeon chooser: the card, for an activity open now its vigour cost, and the
// state label under it (level needed, passed, newest, entries left, countdown).
class CopyUIRender : public CopyCardRender {
public:
    // The dungeon whose scenes were last handed to the scene chooser.
    static std::shared_ptr<Copy>& last();

    std::shared_ptr<Copy> copy() const;
    const std::shared_ptr<MyNumTF>& stateLab() const { return stateLab_; }

    void draw() override;
    void onRenderClick() override;

protected:
    CopyUIRender() = default;

private:
    friend class BaseSprite;
    struct State {
        std::shared_ptr<Copy> last;
    };
    std::shared_ptr<MyNumTF> stateLab_;
};
