#pragma once

#include "engine/display/Sprite.h"

#include <memory>

namespace engine {
class Image;
}
class BaseItem;
class BigCardHoles;
class FaceLayer;
class MyNumTF;
class SoulShow;
class StarShow;

// A record as a portrait card: hero, monster, prop (soul or equipment) or currency. One face is
// re-filled in place for record after record; the battle kind wears an extra frame and no holes.
class CardShow : public engine::Sprite {
public:
    static constexpr int WIDTH = 272;
    static constexpr int HEIGHT = 449;
    static constexpr int NORMAL = 0;
    static constexpr int BATTLE = 1;

    static std::shared_ptr<CardShow> getCardShow(double x, double y, engine::Sprite* parent,
                                                 int type = NORMAL);

    // Shows the record (an award shows what it grants); null changes nothing. Every element that
    // does not apply to the record is hidden.
    void setData(const std::shared_ptr<BaseItem>& item);
    int type() const { return type_; }
    // The static layer, drawn from one cache; null before the first record.
    const std::shared_ptr<FaceLayer>& content() const { return content_; }

protected:
    explicit CardShow(int type) : type_(type) {}

private:
    void makeContent();
    void showMonsterMarks(const BaseItem& item);
    void showSoul(const BaseItem& item);

    int type_;
    std::shared_ptr<FaceLayer> content_;
    std::shared_ptr<engine::Image> battleFrame_, frame_, art_, special_, qualityFlag_, starBar_, levelBar_,
        profession_, name_;
    std::shared_ptr<StarShow> stars_;
    std::shared_ptr<BigCardHoles> holes_;
    std::shared_ptr<MyNumTF> level_;
    std::shared_ptr<SoulShow> soul_;
};
