#pragma once

#include "game/common/display/BaseUI.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class TextField;
} // namespace engine
class BaseItem;
class MyNumTF;

// The common part of the item and player tips: a read-only panel on the tip layer, centred on the
// canvas, whose static elements (the layout, the numbers and pictures) sit in one content layer
// drawn from one cache after each fill. The back key closes it.
class BaseTips : public BaseUI {
public:
    bool onReturn() override;

    // The content layer: the layout and every number and picture of the tip.
    const std::shared_ptr<engine::Sprite>& content() const { return content_; }

protected:
    // `sound`: the button sound plays as the tip comes up.
    explicit BaseTips(bool sound) : BaseUI(TIP_LAYER), sound_(sound) {}

    // Builds the layout into the content layer.
    void buildLayout(const std::string& layout);
    // A left-aligned bitmap number whose glyphs sit on a 40 px caption row at y.
    std::shared_ptr<MyNumTF> number(int x, int y, int type);
    // The item's name: system font, bold, glowing, shrunk to fit its 400 x 56 box.
    std::shared_ptr<engine::TextField> nameField(int x, int y);
    static void setName(engine::TextField& field, const std::string& name, int quality);
    // A picture of the atlas in a box of the content layer, made on first use; null while the
    // texture is missing.
    std::shared_ptr<engine::Image> picture(const std::string& texture, int x, int y, int w, int h,
                                           std::shared_ptr<engine::Image> shown);
    // "cur/next"; a value that is not a number reads 0.
    static std::string expLine(double cur, double next);
    // A bonus in green with its mark, both shown only above 0.
    static void showBonus(MyNumTF& value, engine::DisplayObject* mark, int bonus);
    // Caches the content layer and shows the tip centred with its zoom-in.
    void present();

    void onStage() override;

    std::shared_ptr<engine::Sprite> content_;

private:
    bool sound_;
};

// The long press of a list cell opens a tip of this class for records of `Kind`.
template <class Tip, class Kind> void registerLongPressTip() {
    struct Registered {
        bool done = false;
    };
    auto& registered = GameContext::state<Registered>();
    if (registered.done) return;
    registered.done = true;
    MyBaseListRender::longPressTips().push_back({
        [](const BaseItem& item) { return dynamic_cast<const Kind*>(&item) != nullptr; },
        [](const std::shared_ptr<BaseItem>& item, bool isLeft) {
            if (auto record = std::dynamic_pointer_cast<Kind>(item)) Tip::Myself()->show(record, isLeft);
        },
        [] { return Tip::isPopUp(); },
        [] { Tip::Myself()->onDelayClose(); },
    });
}
