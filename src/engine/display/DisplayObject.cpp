/*
 * Keeps a node's geometry and look, and turns them into matrices, bounds, hit tests and draw
 * calls. Setters of what is drawn go through assign, which requests a redraw on a real change and
 * tells them whether to call their hook. Matrices are computed from the fields on each call, so a
 * setter has no cached transform to refresh. Rendering combines the parent's state with the node's
 * own and passes it to draw, while conversions between spaces climb the parent pointers to the
 * root.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/LiveCounts.h"
#include "engine/display/Redraw.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The result says whether the value differed; setters with a hook rely on it to stay silent when
// nothing changed.
template <typename T> bool assign(T& field, T value) {
    if (field == value) return false;
    field = value;
    requestRedraw();
    return true;
}

// Geometry from outside (layouts, server numbers) may be NaN or infinite: such a value is ignored
// rather than carried into vertices and pixel coordinates.
bool assignFinite(double& field, double value) {
    return std::isfinite(value) && assign(field, value);
}

} // namespace

namespace {
// Display work runs on the main thread only.
std::size_t liveObjects = 0;
} // namespace

DisplayObject::DisplayObject() {
    ++liveObjects;
    requestRedraw();
}

DisplayObject::~DisplayObject() {
    --liveObjects;
    requestRedraw();
}

std::size_t liveDisplayObjects() {
    return liveObjects;
}

void DisplayObject::setPosition(double x, double y) {
    const bool changedX = assignFinite(x_, x);
    // The y assignment stands first so that it runs even when x changed; with the operands
    // swapped, || would skip it. The hook then sees both new values.
    if (assignFinite(y_, y) || changedX) onPositionChanged();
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
void DisplayObject::setScale(double x, double y) {
    const bool changedX = assignFinite(scaleX_, x);
    if (assignFinite(scaleY_, y) || changedX) onScaleChanged();
}
void DisplayObject::setRotation(double radians) {
    assignFinite(rotation_, radians);
}
void DisplayObject::setShearX(double k) {
    assignFinite(shearX_, k);
}
void DisplayObject::setAlpha(double v) {
    // std::clamp would let NaN through, and NaN never equals itself, so each later call would
    // count as a change. Infinities clamp to 0 or 1.
    assign(alpha_, std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0));
}
void DisplayObject::setVisible(bool v) {
    if (assign(visible_, v)) onVisibleChanged();
}
void DisplayObject::setTouchable(bool v) {
    // Compared by hand rather than through assign: touchability does not alter the picture, so no
    // redraw is requested.
    if (touchable_ == v) return;
    touchable_ = v;
    // A touch held on this subtree ends here rather than in a node that can no longer be touched.
    if (!v)
        if (Stage* s = stage()) s->subtreeLocked(*this);
    onTouchableChanged();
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
        name_ = std::make_shared<const std::string>(std::move(name));
}

void DisplayObject::setName(std::shared_ptr<const std::string> name) {
    // An empty name is stored as null, the same as no name, and name() then returns its static
    // empty string.
    if (name && name->empty()) name.reset();
    name_ = std::move(name);
}

double DisplayObject::width() const {
    return getBounds(parent_).width;
}
double DisplayObject::height() const {
    return getBounds(parent_).height;
}

// Measures with the scale field briefly set to 1, written directly so that neither a hook nor a
// redraw fires. The old scale must be back before returning, as the callers pass the other axis's
// scale on unchanged.
double DisplayObject::naturalSize(bool horizontal) {
    // The size at scale 1 along that axis; with a rotation it is not the size over the scale.
    double& scale = horizontal ? scaleX_ : scaleY_;
    const double kept = scale;
    scale = 1;
    const double natural = horizontal ? width() : height();
    scale = kept;
    return natural;
}

void DisplayObject::setWidth(double w) {
    if (!std::isfinite(w)) return;
    const double before = width(), natural = naturalSize(true);
    // An unrotated node 50 wide at scale 1 gets scale 3 for a width of 150, whatever its scale was
    // before. A node without extent gets scale 1 instead of a division by zero.
    setScale(natural != 0 ? w / natural : 1, scaleY_);
    if (width() != before) onSizeChanged();
}

void DisplayObject::setHeight(double h) {
    if (!std::isfinite(h)) return;
    const double before = height(), natural = naturalSize(false);
    setScale(scaleX_, natural != 0 ? h / natural : 1);
    if (height() != before) onSizeChanged();
}

DisplayObject* DisplayObject::root() {
    DisplayObject* node = this;
    while (node->parent_)
        node = node->parent_;
    return node;
}

Stage* DisplayObject::stage() {
    return root()->asStage();
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Matrix DisplayObject::rotatedMatrix() const {
    // Shear, then scale, then rotation.
    const double cos = std::cos(rotation_), sin = std::sin(rotation_);
    // The shear acts before the scale, so it is scaled too: shearX 0.5 with scaleX 2 moves a point
    // at y 1 by 1 along x, before rotation.
    const double shear = shearX_ * scaleX_;
    Matrix m{cos * scaleX_, sin * scaleX_, cos * shear - sin * scaleY_, sin * shear + cos * scaleY_, 0, 0};
    // Chosen so that the pivot lands exactly on x_, y_. Unrotated and unsheared, x 100, pivotX 10
    // and scaleX 2 give tx 80, and the pivot maps to 80 + 20 = 100.
    m.tx = x_ - (pivotX_ * m.a + pivotY_ * m.c);
    m.ty = y_ - (pivotX_ * m.b + pivotY_ * m.d);
    return m;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    if (targetSpace && targetSpace == parent_) return transformationMatrix();
    Matrix toRoot;
    // Each ancestor multiplies from the left, so the node's own transform applies first and the
    // root's last. The root's own matrix is included.
    for (const DisplayObject* n = this; n; n = n->parent_)
        toRoot = n->transformationMatrix() * toRoot;
    if (!targetSpace) return toRoot;
    Matrix targetToRoot;
    for (const DisplayObject* n = targetSpace; n; n = n->parent_)
        targetToRoot = n->transformationMatrix() * targetToRoot;
    // Up from this node to the root, then down into the target's space; what the two chains share
    // cancels out.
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
    // A zero scale on either axis flattens the node to no area, so its draw is skipped as well.
    if (!visible_ || alpha_ <= 0 || scaleX_ == 0 || scaleY_ == 0) return;
    RenderState state;
    state.matrix = parentState.matrix * transformationMatrix();
    state.alpha = parentState.alpha * alpha_;
    // Normal means inherit: a normal child under an add parent is drawn with add and cannot switch
    // back. Filters inherit likewise through none, while alpha multiplies, 0.5 within 0.5 giving
    // 0.25.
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

// Goes through the public setters, so an animated value gets the same finite checks, clamping,
// redraws and hooks as one set directly.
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
    // Locking the weak reference yields null for a node no shared_ptr owns, where shared_from_this
    // would throw.
    return weak_from_this().lock();
}

} // namespace engine
