#include "engine/display/DisplayObject.h"

#include "engine/display/Redraw.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <typename T> void assign(T& field, T value) {
    if (field == value) return;
    field = value;
    requestRedraw();
}

// Geometry from outside (layouts, server numbers) may be NaN or infinite: such a value is ignored
// rather than carried into vertices and pixel coordinates.
void assignFinite(double& field, double value) {
    if (std::isfinite(value)) assign(field, value);
}

} // namespace

DisplayObject::DisplayObject() {
    requestRedraw();
}

DisplayObject::~DisplayObject() {
    requestRedraw();
}

void DisplayObject::setX(double v) {
    assignFinite(x_, v);
}
void DisplayObject::setY(double v) {
    assignFinite(y_, v);
}
void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void DisplayObject::setPivotX(double v) {
    assignFinite(pivotX_, v);
}
void DisplayObject::setPivotY(double v) {
    assignFinite(pivotY_, v);
}
void DisplayObject::setPivot(double x, double y) {
    setPivotX(x);
    setPivotY(y);
}
void DisplayObject::setScaleX(double v) {
    assignFinite(scaleX_, v);
}
void DisplayObject::setScaleY(double v) {
    assignFinite(scaleY_, v);
}
void DisplayObject::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}
void DisplayObject::setRotation(double radians) {
    assignFinite(rotation_, radians);
}
void DisplayObject::setAlpha(double v) {
    assign(alpha_, std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0));
}
void DisplayObject::setVisible(bool v) {
    assign(visible_, v);
}
void DisplayObject::setBlendMode(BlendMode mode) {
    assign(blendMode_, mode);
}
void DisplayObject::setFilter(ColorFilter filter) {
    assign(filter_, filter);
}

const std::string& DisplayObject::name() const {
    static const std::string none;
    return name_ ? *name_ : none;
}

void DisplayObject::setName(std::string name) {
    if (name.empty())
        name_.reset();
    else
        name_ = std::make_unique<std::string>(std::move(name));
}

double DisplayObject::width() const {
    return getBounds(parent_).width;
}
double DisplayObject::height() const {
    return getBounds(parent_).height;
}

void DisplayObject::setWidth(double w) {
    if (!std::isfinite(w)) return;
    setScaleX(1);
    const double natural = width();
    if (natural != 0) setScaleX(w / natural);
}

void DisplayObject::setHeight(double h) {
    if (!std::isfinite(h)) return;
    setScaleY(1);
    const double natural = height();
    if (natural != 0) setScaleY(h / natural);
}

DisplayObject* DisplayObject::root() {
    DisplayObject* node = this;
    while (node->parent_)
        node = node->parent_;
    return node;
}

Stage* DisplayObject::stage() {
    return dynamic_cast<Stage*>(root());
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Matrix DisplayObject::transformationMatrix() const {
    Matrix m;
    if (rotation_ == 0) {
        m.a = scaleX_;
        m.d = scaleY_;
    } else {
        const double cos = std::cos(rotation_), sin = std::sin(rotation_);
        m = {cos * scaleX_, sin * scaleX_, -sin * scaleY_, cos * scaleY_, 0, 0};
    }
    m.tx = x_ - (pivotX_ * m.a + pivotY_ * m.c);
    m.ty = y_ - (pivotX_ * m.b + pivotY_ * m.d);
    return m;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    if (targetSpace && targetSpace == parent_) return transformationMatrix();
    Matrix toRoot;
    for (const DisplayObject* n = this; n; n = n->parent_)
        toRoot = n->transformationMatrix() * toRoot;
    if (!targetSpace) return toRoot;
    Matrix targetToRoot;
    for (const DisplayObject* n = targetSpace; n; n = n->parent_)
        targetToRoot = n->transformationMatrix() * targetToRoot;
    return targetToRoot.inverted() * toRoot;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect(localBounds());
}

Point DisplayObject::localToGlobal(Point local) const {
    return getTransformationMatrix(nullptr).transform(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return getTransformationMatrix(nullptr).inverted().transform(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::render(RenderSupport& support, const RenderState& parentState) {
    if (!visible_ || alpha_ <= 0 || scaleX_ == 0 || scaleY_ == 0) return;
    RenderState state;
    const Matrix& p = parentState.matrix;
    if (rotation_ == 0) {
        // The common case without trigonometry or a full product.
        const double tx = x_ - pivotX_ * scaleX_, ty = y_ - pivotY_ * scaleY_;
        state.matrix = {p.a * scaleX_,
                        p.b * scaleX_,
                        p.c * scaleY_,
                        p.d * scaleY_,
                        p.a * tx + p.c * ty + p.tx,
                        p.b * tx + p.d * ty + p.ty};
    } else {
        state.matrix = p * transformationMatrix();
    }
    state.alpha = parentState.alpha * alpha_;
    state.blendMode = blendMode_ != BlendMode::normal ? blendMode_ : parentState.blendMode;
    state.filter = filter_ != ColorFilter::none ? filter_ : parentState.filter;
    draw(support, state);
}

void DisplayObject::draw(RenderSupport&, const RenderState&) {}

double DisplayObject::tweenValue(TweenProperty property) const {
    switch (property) {
    case TweenProperty::x:
        return x_;
    case TweenProperty::y:
        return y_;
    case TweenProperty::scaleX:
        return scaleX_;
    case TweenProperty::scaleY:
        return scaleY_;
    case TweenProperty::alpha:
        return alpha_;
    case TweenProperty::rotation:
        return rotation_;
    }
    return 0;
}

void DisplayObject::setTweenValue(TweenProperty property, double value) {
    switch (property) {
    case TweenProperty::x:
        return setX(value);
    case TweenProperty::y:
        return setY(value);
    case TweenProperty::scaleX:
        return setScaleX(value);
    case TweenProperty::scaleY:
        return setScaleY(value);
    case TweenProperty::alpha:
        return setAlpha(value);
    case TweenProperty::rotation:
        return setRotation(value);
    }
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

std::shared_ptr<const void> DisplayObject::retainForDispatch() const {
    return weak_from_this().lock();
}

} // namespace engine
