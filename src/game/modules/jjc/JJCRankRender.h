#pragma once

#include "game/common/display/MyBaseListRender.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
} // namespace engine
class MyLabel;
class MyNumTF;

// A ranked player in the challenge list or the hero ranking: rank, portrait, VIP level, name and
// level. A tap shows the player's line-up.
class JJCRankRender : public MyBaseListRender {
public:
    static constexpr double SCALE = 0.8;
    static constexpr int WIDTH = 192; // 240 at 0.8
    static constexpr int HEIGHT = 320;
    // The faces "jjc_portrait_0" to "jjc_portrait_5".
    static constexpr int PORTRAITS = 6;
    static std::string portraitOf(int id);

    void draw() override;
    void onRenderClick() override;

    const std::shared_ptr<MyLabel>& nameTF() const { return name_; }
    const std::shared_ptr<MyNumTF>& rankTF() const { return rank_; }
    const std::shared_ptr<MyNumTF>& levelTF() const { return level_; }
    const std::shared_ptr<MyNumTF>& vipTF() const { return vip_; }
    const std::shared_ptr<engine::Image>& portrait() const { return portrait_; }

protected:
    friend class BaseSprite;
    JJCRankRender() = default;
    void initialize() override;

private:
    std::shared_ptr<engine::Sprite> content_;
    std::shared_ptr<MyLabel> name_;
    std::shared_ptr<MyNumTF> rank_, level_, vip_;
    std::shared_ptr<engine::Image> portrait_;
    std::string portraitName_ = portraitOf(0);
};
