#pragma once

#include "engine/display/Sprite.h"

#include <memory>

namespace engine {
class Image;
}
class BaseItem;
class FaceLayer;
class MyNumTF;
class SoulShow;

// A record as a square icon: hero, monster, prop, box or currency, with an optional price or exp
// line below it and a selection frame. One face is re-filled in place for record after record.
class IconLevelShow : public engine::Sprite {
public:
    static constexpr int WIDTH = 188;
    static constexpr int HEIGHT = 190;
    static constexpr int PLAIN = 0;
    static constexpr int PRICE = 1;
    static constexpr int EXP = 2;
    static constexpr double AUTO_SCALE = 0.85;

    // autoScaled: the whole face at 0.85.
    static std::shared_ptr<IconLevelShow> getIconLevelShow(double x, double y, engine::Sprite* parent,
                                                           int type = PLAIN, bool autoScaled = true);

    // Shows the record (an award shows what it grants); null changes nothing. Every element that
    // does not apply to the record is hidden.
    void setData(const std::shared_ptr<BaseItem>& item);
    // Shows or hides the selection frame; it stays across records until set again.
    void setSelected(bool on);
    int type() const { return type_; }
    // The static layers, each drawn from one cache (the labels over the soul face); null before
    // the first record.
    const std::shared_ptr<FaceLayer>& content() const { return content_; }
    const std::shared_ptr<FaceLayer>& labels() const { return labels_; }

protected:
    explicit IconLevelShow(int type) : type_(type) {}

private:
    void makeContent();
    void showHeroMarks(const BaseItem& item);
    void showExtraLine(BaseItem& item);

    int type_;
    std::shared_ptr<FaceLayer> content_, labels_;
    std::shared_ptr<engine::Image> selection_, frame_, icon_, lockUp_, lockDown_, starFrame_, holeFrame_,
        profession_, name_, special_;
    std::shared_ptr<MyNumTF> level_, starCount_, holeCount_, extra_;
    std::shared_ptr<SoulShow> soul_;
};
