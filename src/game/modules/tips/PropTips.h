/*
 * Declares the single shared tip for one Prop. The accessors hand out its text fields and marks by
 * const reference, so a caller can read or alter what a field shows but cannot swap the field for
 * another.
 */
#pragma once

#include "game/modules/tips/BaseTips.h"

#include <array>
#include <memory>

namespace engine {
class Image;
class TextField;
} // namespace engine
class MyLabel;
class MyNumTF;
class Prop;

// Everything about one soul or piece of equipment while a finger holds it. Takes no touches.
class PropTips : public SingleUI<PropTips, BaseTips> {
public:
    static constexpr int ATTRIBUTES = 5;

    static void registerLongPress();

    void show(const std::shared_ptr<Prop>& prop, bool isLeft = true);

    // These accessors return references to the members themselves; copy the pointer to keep a
    // field beyond the tip's own life.
    const std::shared_ptr<engine::TextField>& nameTF() const { return name_; }
    const std::shared_ptr<MyNumTF>& levelTF() const { return level_; }
    const std::shared_ptr<MyNumTF>& expTF() const { return exp_; }
    const std::shared_ptr<MyNumTF>& feedTF() const { return feed_; }
    const std::shared_ptr<MyNumTF>& priceTF() const { return price_; }
    const std::array<std::shared_ptr<MyNumTF>, ATTRIBUTES>& attributeTFs() const { return attributes_; }
    const std::shared_ptr<MyLabel>& specialLabel() const { return special_; }
    const std::shared_ptr<engine::Image>& typeMark() const { return type_; }
    const std::shared_ptr<engine::Image>& qualityMark() const { return quality_; }

protected:
    void initialize() override;

private:
    // The constructor is private, so BaseUI needs this friendship to build the one instance.
    friend class BaseUI;
    PropTips() : SingleUI(true) {}

    std::shared_ptr<engine::TextField> name_;
    std::shared_ptr<MyNumTF> level_, exp_, feed_, price_;
    // Like the other pointers here, each slot is null until something fills it.
    std::array<std::shared_ptr<MyNumTF>, ATTRIBUTES> attributes_;
    std::shared_ptr<MyLabel> special_;
    std::shared_ptr<engine::Image> type_, quality_;
};
