/*
 * Wraps one engine text field in a sprite that is flattened into a single drawing. Both factories
 * build the field first and flatten afterwards, and each setter changes the field and then
 * flattens again. The getters read straight from the field, so the label keeps no second copy of
 * text or colour.
 */
#include "game/common/components/text/MyLabel.h"

#include "engine/display/TextField.h"

std::shared_ptr<MyLabel> MyLabel::create(double width, double height, const std::string& text, int fontSize,
                                         std::uint32_t color, bool bold, const std::string& hAlign,
                                         const std::string& vAlign, const std::string& font) {
    std::shared_ptr<MyLabel> label(new MyLabel());
    label->tf_ = engine::TextField::create(width, height, text,
                                           AssetMng::textFormat(font, fontSize, color, bold, hAlign, vAlign));
    label->addChild(label->tf_);
    label->flatten();
    return label;
}

std::shared_ptr<MyLabel> MyLabel::getMyLabel(double x, double y, double w, double h, engine::Sprite* parent,
                                             const std::string& text, std::uint32_t color, int size,
                                             bool bold, const std::string& hAlign, const std::string& vAlign,
                                             const std::string& font) {
    auto label = create(w, h, text, size, color, bold, hAlign, vAlign, font);
    // Only the inner field moves; the label's own position is left alone, so a later move of the
    // label adds to (x, y).
    label->tf_->setPosition(x, y);
    label->tf_->setAutoScale(true);
    label->tf_->setGlow(true, 0, 1, 3);
    label->setTouchable(false);
    // create() has already flattened the label, so the scale, glow and position set since then
    // need a second pass.
    label->flatten();
    if (parent) parent->addChild(label);
    return label;
}

const std::string& MyLabel::text() const {
    return tf_->text();
}

void MyLabel::setText(const std::string& text) {
    tf_->setText(text);
    flatten();
}

std::uint32_t MyLabel::color() const {
    return tf_->color();
}

void MyLabel::setColor(std::uint32_t rgb) {
    tf_->setColor(rgb);
    flatten();
}

bool MyLabel::autoScale() const {
    return tf_->autoScale();
}

void MyLabel::setAutoScale(bool on) {
    tf_->setAutoScale(on);
    flatten();
}
