#pragma once

#include "game/common/display/MyBaseListRender.h"

#include <memory>
#include <string>

namespace engine {
class Image;
}
class Monster;
class MyNumTF;

// What the dungeon and scene cards share: the dungeon's picture in the card frame, the boss icon and
// flag, the vigour badge with its cost, the dungeon's name picture, and the grey look (and no taps)
// of a card that cannot be entered.
class CopyCardRender : public MyBaseListRender {
public:
    static constexpr int CARD_W = 272;
    static constexpr int CARD_H = 449;

    const std::shared_ptr<engine::Image>& bossIcon() const { return bossIcon_; }
    const std::shared_ptr<engine::Image>& bossFlag() const { return bossFlag_; }
    const std::shared_ptr<engine::Image>& vigourBadge() const { return vigourBadge_; }
    const std::shared_ptr<MyNumTF>& vigourLab() const { return vigourLab_; }
    const std::shared_ptr<engine::Image>& copyName() const { return copyName_; }
    bool greyed() const { return greyed_; }

protected:
    CopyCardRender() = default;

    // The card's ground and art, the boss (none hides its icon and flag) and the name picture.
    void drawCard(const std::string& renderRole, const std::shared_ptr<Monster>& boss,
                  const std::string& nameRole);
    // The vigour badge with the cost, or neither.
    void showVigour(bool shown, int vigour);
    // Enabled: taps count and no filter; otherwise grey and untappable.
    void setCardEnabled(bool on);

    std::shared_ptr<engine::Image> art_;
    std::shared_ptr<engine::Image> frame_;

private:
    std::shared_ptr<engine::Image> bossIcon_;
    std::shared_ptr<engine::Image> bossFlag_;
    std::shared_ptr<engine::Image> vigourBadge_;
    std::shared_ptr<MyNumTF> vigourLab_;
    std::shared_ptr<engine::Image> copyName_;
    bool greyed_ = false;
};
