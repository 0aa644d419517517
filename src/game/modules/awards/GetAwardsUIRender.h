#pragma once

#include "game/common/display/MyBaseListRender.h"

#include <memory>
#include <string>

class Award;
class IconLevelShow;
class MyBtn;
class MyImage;
class MyLabel;
class MyNumTF;

// One award card of the awards screen: title, the reward's face and count, the state line, the tip
// and the claim button, which is enabled only while the award can be claimed. The card itself takes
// no tap.
class GetAwardsUIRender : public MyBaseListRender {
public:
    static constexpr int WIDTH = 300;
    static constexpr int HEIGHT = 475;
    static constexpr std::uint32_t CLAIMABLE_COLOR = 0xFFCC00;
    static constexpr std::uint32_t WAITING_COLOR = 0xFF0000;

    // The line under the reward for an award, by its condition type.
    static std::string stateLine(Award& award);
    // Claims the award: refused with the bag-full dialog for an item reward while the bag is full
    // and with a notice for vigour while vigour is full; else command 18 goes out.
    static void claim(const std::shared_ptr<Award>& award);

    void draw() override;

    std::shared_ptr<Award> award() const;
    // The claim button (the tutorial points at it).
    const std::shared_ptr<MyBtn>& getBtn() const { return getBtn_; }
    const std::shared_ptr<MyLabel>& stateTF() const { return state_; }
    const std::shared_ptr<MyNumTF>& countTF() const { return count_; }
    const std::shared_ptr<IconLevelShow>& face() const { return face_; }
    const std::shared_ptr<MyImage>& title() const { return title_; }
    const std::shared_ptr<MyImage>& tip() const { return tip_; }

protected:
    friend class BaseSprite;
    GetAwardsUIRender() = default;
    void initialize() override;

private:
    std::shared_ptr<MyImage> frame_, title_, tip_;
    // The well under the state line and the tag under the count, pinned to the face's edge.
    std::shared_ptr<MyImage> stateWell_, countTag_;
    std::shared_ptr<IconLevelShow> face_;
    std::shared_ptr<MyNumTF> count_;
    std::shared_ptr<MyLabel> state_;
    std::shared_ptr<MyBtn> getBtn_;
    engine::Token tap_;
};
