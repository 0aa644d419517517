#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/RenderSnapshot.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A container. Children draw in index order (the last on top).
class Sprite : public DisplayObject {
public:
    static std::shared_ptr<Sprite> create();
    ~Sprite() override;

    // Adding a child that has a parent moves it; an index out of 0..numChildren is clamped.
    void addChild(const DisplayObjectPtr& child);
    void addChildAt(const DisplayObjectPtr& child, int index);
    // Nothing happens for a node that is not a child.
    void removeChild(const DisplayObject* child);
    // Nothing happens for an index out of range.
    void removeChildAt(int index);
    // Indices beginIndex..endIndex inclusive; endIndex -1 means the last.
    void removeChildren(int beginIndex = 0, int endIndex = -1);
    int numChildren() const { return static_cast<int>(children_.size()); }
    // Room for `count` children in all, for a builder that knows how many are coming.
    void reserveChildren(int count);
    // nullptr out of range.
    DisplayObjectPtr childAt(int index) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int a, int b);
    // The first child of that name, or nullptr.
    DisplayObjectPtr getChildByName(std::string_view name) const;
    // The first child of that name if it is a T; nullptr when there is none or it is another type.
    template <typename T> std::shared_ptr<T> getChildByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    // The first node of that name below this sprite, depth-first in child order (a child before its
    // own children, those before the next child); nullptr when there is none or `name` is empty.
    DisplayObjectPtr findDescendant(std::string_view name) const;
    // That node if it is a T; nullptr when there is none or it is another type.
    template <typename T> std::shared_ptr<T> findDescendant(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(findDescendant(name));
    }
    bool contains(const DisplayObject* node) const;

    // In this sprite's own coordinates; drawing and touches outside it are cut off.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> rect);

    // Freezes the current drawing of the children; it is drawn until flatten is called again or
    // unflatten. Touches still reach the children.
    void flatten();
    void unflatten();
    bool isFlattened() const { return snapshot_ != nullptr; }

    Rect getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;

protected:
    Sprite() = default;
    void draw(RenderSupport& support, const RenderState& state) override;

private:
    void drawChildren(RenderSupport& support, const RenderState& state);

    std::vector<DisplayObjectPtr> children_;
    std::optional<Rect> clipRect_;
    std::unique_ptr<RenderSnapshot> snapshot_;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace engine
