#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/TweenTarget.h"
#include "engine/display/RenderSupport.h"

#include <memory>
#include <string>

namespace engine {

class Sprite;
class Stage;

// A node of the display tree. Nodes live in std::shared_ptr (made by each class's create); a parent
// holds its children, a child knows its parent by a raw pointer that removal clears.
//
// Drawing hook: the renderer calls render() on the root; render() skips invisible and fully
// transparent nodes, combines the node's transform, alpha, blend mode and filter into the
// RenderState and calls the virtual draw(). A subclass that draws (Image, Quad, QuadBatch,
// TextField) overrides draw() and pushes its quads into the RenderSupport, e.g.
//     support.addTexturedQuad(state, {x, y, w, h}, *glyphTexture, rgb);
// or builds vertices with makeQuad(..., state.matrix, ...) and calls support.addQuads. It must
// call requestRedraw() whenever what it draws changes, and localBounds() must cover what it draws
// (hit tests and bounds use it).
//
// Change hooks: the setters of visibility, touchability, position, scale and size call a protected
// virtual hook once the value has really changed (a setter that changes nothing calls none). A widget
// extends a property by overriding its hook, calling the inherited one, never by hiding the setter.
class DisplayObject : public EventDispatcher,
                      public TweenTarget,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    ~DisplayObject() override;

    double x() const { return x_; }
    double y() const { return y_; }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    // Radians, clockwise on screen.
    double rotation() const { return rotation_; }
    // Horizontal shear in the node's own space: x gains shearX times y, before the scale.
    double shearX() const { return shearX_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    bool touchable() const { return touchable_; }
    const std::string& name() const;
    BlendMode blendMode() const { return blendMode_; }
    ColorFilter filter() const { return filter_; }

    // Geometry setters ignore NaN and infinities.
    void setX(double v) { setPosition(v, y_); }
    void setY(double v) { setPosition(x_, v); }
    void setPosition(double x, double y);
    void setPivotX(double v);
    void setPivotY(double v);
    void setPivot(double x, double y);
    void setScaleX(double v) { setScale(v, scaleY_); }
    void setScaleY(double v) { setScale(scaleX_, v); }
    void setScale(double v) { setScale(v, v); }
    void setScale(double x, double y);
    void setRotation(double radians);
    void setShearX(double k);
    // Clamped to 0..1.
    void setAlpha(double v);
    void setVisible(bool v);
    // An untouchable node hides its whole subtree from touches.
    void setTouchable(bool v);
    void setName(std::string name);
    // A name shared with others (the elements of a layout built again and again share theirs).
    void setName(std::shared_ptr<const std::string> name);
    void setBlendMode(BlendMode mode);
    // Applies to the node and, where they set none of their own, its descendants.
    void setFilter(ColorFilter filter);

    // Size of the bounds in the parent's space; setting one scales the node to it (onScaleChanged),
    // then calls onSizeChanged.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    Sprite* parent() const { return parent_; }
    DisplayObject* root();
    // The stage this node is on, or nullptr.
    Stage* stage();
    void removeFromParent();

    // Own transform: pivot, scale, rotation, then position. Drawing, bounds, hit tests and touch
    // locations all take it from here.
    Matrix transformationMatrix() const {
        if (rotation_ == 0 && shearX_ == 0)
            return {scaleX_, 0, 0, scaleY_, x_ - pivotX_ * scaleX_, y_ - pivotY_ * scaleY_};
        return rotatedMatrix();
    }
    // From this node's space to targetSpace's; nullptr means the root's (stage pixels on stage).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    virtual Rect getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The deepest visible, touchable node under `local` (this node's space), or nullptr. Alpha
    // does not matter; clips do.
    virtual DisplayObject* hitTest(Point local);

    // Draws this node unless invisible or transparent; see the class comment.
    void render(RenderSupport& support, const RenderState& parentState);

    // Tween support.
    double tweenValue(TweenProperty property) const override;
    void setTweenValue(TweenProperty property, double value) override;

protected:
    DisplayObject();

    // Change hooks, called after the setter stored a different value; the base does nothing.
    virtual void onVisibleChanged() {}
    virtual void onTouchableChanged() {}
    // x or y, once per setPosition.
    virtual void onPositionChanged() {}
    // scaleX or scaleY, once per setScale (also when setWidth or setHeight rescale).
    virtual void onScaleChanged() {}
    // After setWidth or setHeight changed the width or height.
    virtual void onSizeChanged() {}
    // After this node was added to a parent, before the added event goes out: a node that wants to
    // know of its own adding needs no listener, which every adding below it would reach.
    virtual void onAdded() {}

    // What this node draws, in its own space.
    virtual Rect localBounds() const { return {}; }
    virtual void draw(RenderSupport& support, const RenderState& state);

    EventDispatcher* bubbleParent() const override;
    std::shared_ptr<const void> retainForDispatch() const override;
    // The stage itself; any other node is none. Asked on every adding, where a dynamic_cast down a
    // deep class chain cost more than the rest of the adding.
    virtual Stage* asStage() { return nullptr; }

private:
    friend class Sprite;
    friend class QuadBatch;
    void setParent(Sprite* parent) { parent_ = parent; }
    Matrix rotatedMatrix() const;
    double naturalSize(bool horizontal);

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, shearX_ = 0,
           alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    BlendMode blendMode_ = BlendMode::normal;
    ColorFilter filter_ = ColorFilter::none;
    // Few nodes have a name; kept out of line so the fields a frame reads share fewer cache lines.
    std::shared_ptr<const std::string> name_;
    Sprite* parent_ = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace engine
