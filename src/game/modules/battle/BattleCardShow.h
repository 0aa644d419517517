#pragma once

#include "game/common/display/BaseSprite.h"

#include <memory>
#include <string>

namespace engine {
class Quad;
}
class CardShow;
class Monster;
class MyFrameClip;
class MyImage;

// A battle card: the HP and anger bars over the card face, the overlay that shows a bar's change
// melting away, and the glow of a full anger bar.
class BattleCardShow : public BaseSprite {
public:
    static constexpr int CHANGE_TIME = 15;
    static constexpr int HP = 0;
    static constexpr int ANGER = 1;
    static constexpr double HP_BAR_WIDTH = 280;
    static constexpr double ANGER_BAR_WIDTH = 261;
    static constexpr int MAX_ANGER = 100;
    static constexpr const char* BLOOD_BAR = "War_Speed_BLoodBar";
    static constexpr const char* MASTER = "War_Speed_MpBar";
    static constexpr const char* WARRIOR = "War_Speed_StrongBar";
    static constexpr const char* BLOOD_FRAME = "War_Speed_BLoodframe";
    static constexpr const char* ANGRY_FRAME = "War_Speed_MPframe";
    static constexpr const char* BAR_BACK = "War_Speed_barback";

    // The card record; null changes nothing.
    void setData(const std::shared_ptr<Monster>& record);
    const std::shared_ptr<Monster>& record() const { return record_; }
    void showBloodAndAngry(bool flag);
    void resetBloodBar();
    void resetAngryBar();
    // Prepares the overlay of a change from `current` to `next` of that kind.
    void initBarChanging(double current, double next, int kind);
    // Progress 1 to 14 melts the overlay one step; 15 or more ends the change. An anger change
    // draws the bar at the record's anger on 1 and at the end, so full anger glows from the end.
    void changeBar(int progress, bool decreasing = true, int kind = HP);

    // What the overlay shows of that kind: its x and width in card units.
    int rectX(int kind) const { return kind == HP ? hpX_ : angerX_; }
    int rectWidth(int kind) const { return kind == HP ? hpWidth_ : angerWidth_; }
    int step() const { return step_; }
    bool overlayShown() const;
    bool rectShown(int kind) const;
    bool angryFullPlaying() const;
    const std::string& angerPicture() const { return angerPicture_; }
    const std::shared_ptr<MyImage>& bloodBar() const { return bloodBar_; }
    const std::shared_ptr<MyImage>& angerBar() const { return angerBar_; }
    const std::shared_ptr<CardShow>& card() const { return card_; }

protected:
    void initialize() override;

private:
    friend class BaseSprite;
    BattleCardShow() = default;

    void placeRect(int kind);
    void stopAngryFull();

    std::shared_ptr<Monster> record_;
    std::shared_ptr<MyImage> barBack_;
    std::shared_ptr<MyImage> bloodBar_;
    std::shared_ptr<MyImage> angerBar_;
    std::shared_ptr<engine::Sprite> overlay_;
    std::shared_ptr<engine::Quad> hpRect_;
    std::shared_ptr<engine::Quad> angerRect_;
    std::shared_ptr<MyImage> bloodFrame_;
    std::shared_ptr<MyImage> angerFrame_;
    std::shared_ptr<CardShow> card_;
    std::shared_ptr<MyFrameClip> angryFull_;
    engine::Token removedToken_;
    std::string angerPicture_;
    int hpX_ = 0, hpWidth_ = 0, angerX_ = 0, angerWidth_ = 0;
    int step_ = 0;
};
