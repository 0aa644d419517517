/*
 * Keeps an ordered list of owned children and runs tree edits, events, bounds, hit tests and
 * drawing over it. Adding and removing by any route end in addChildAt and removeChildAt, which
 * send events in the middle of the edit; listeners may change the tree, so both look at the
 * child's parent again afterwards. Parent links are plain pointers, set and cleared together with
 * the list entry. Drawing walks the list forwards and hit tests walk it backwards, so the topmost
 * child is asked first. A flattened sprite replays its snapshot instead of walking its children.
 */
#include "engine/display/Sprite.h"

#include "engine/core/MakeShared.h"
#include "engine/display/EventType.h"
#include "engine/display/Redraw.h"
#include "engine/display/Stage.h"

#include <algorithm>

namespace engine {
namespace {

// Parents come before their children. A node that is not a Sprite ends the recursion.
void collectSubtree(const DisplayObjectPtr& node, std::vector<DisplayObjectPtr>& out) {
    out.push_back(node);
    if (auto* sprite = dynamic_cast<Sprite*>(node.get()))
        for (int i = 0; i < sprite->numChildren(); ++i)
            collectSubtree(sprite->childAt(i), out);
}

// Every node of the subtree, collected first so listeners may change the tree.
void broadcast(const DisplayObjectPtr& node, const char* type) {
    // Owning pointers keep the nodes alive while listeners run. A node taken out of the tree by an
    // earlier listener still gets the event.
    std::vector<DisplayObjectPtr> nodes;
    collectSubtree(node, nodes);
    for (auto& n : nodes)
        n->dispatchEventWith(type);
}

} // namespace

std::shared_ptr<Sprite> Sprite::create() {
    // The lambda stands inside a member function, so it may call the protected constructor.
    return makeShared<Sprite>([](void* at) { ::new (at) Sprite; });
}

// Children can outlive the sprite through other owners, so their plain parent pointers are
// cleared. No removal events are sent.
Sprite::~Sprite() {
    for (auto& child : children_)
        child->setParent(nullptr);
}

void Sprite::addChild(const DisplayObjectPtr& child) {
    addChildAt(child, numChildren());
}

void Sprite::addChildAt(const DisplayObjectPtr& child, int index) {
    if (!child || child.get() == this) return;
    // A node cannot hold its own ancestor.
    for (DisplayObject* n = parent(); n; n = n->parent())
        if (n == child.get()) return;
    // A child already here is just reordered, without removed or added events.
    if (child->parent() == this) {
        setChildIndex(child.get(), index);
        return;
    }
    DisplayObjectPtr keep = child;
    child->removeFromParent();
    // A removal listener may have put it somewhere else.
    if (child->parent()) return;
    // Clamped after the removal, because listeners may have changed the list: with three children
    // an index of 9 becomes 3 and appends.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->setParent(this);
    requestRedraw();
    child->onAdded();
    child->dispatchEventWith(eventType::added, true);
    // The added listener may have moved the child, so its parent is checked again before the
    // subtree hears about the stage.
    if (stage() && child->parent() == this) broadcast(child, eventType::addedToStage);
}

void Sprite::removeChild(const DisplayObject* child) {
    const int index = getChildIndex(child);
    if (index >= 0) removeChildAt(index);
}

void Sprite::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return;
    // This copy keeps the child alive when the list entry goes.
    DisplayObjectPtr child = children_[static_cast<std::size_t>(index)];
    // Sent while the child is still attached, so listeners can see the parent and stage it is
    // leaving.
    child->dispatchEventWith(eventType::removed, true);
    if (stage()) broadcast(child, eventType::removedFromStage);
    // Listeners may have moved it already.
    if (child->parent() != this) return;
    child->setParent(nullptr);
    // Erased by pointer and not by index, since listeners may have shifted the siblings.
    std::erase(children_, child);
    requestRedraw();
}

void Sprite::removeChildren(int beginIndex, int endIndex) {
    beginIndex = std::max(beginIndex, 0);
    if (endIndex < 0 || endIndex >= numChildren()) endIndex = numChildren() - 1;
    // The counter only limits the number of removals. Later children slide down into beginIndex,
    // so 1..3 of five children means removing index 1 three times. The break covers listeners that
    // shrink the list further.
    for (int i = beginIndex; i <= endIndex; ++i) {
        if (beginIndex >= numChildren()) break;
        removeChildAt(beginIndex);
    }
}

void Sprite::reserveChildren(int count) {
    if (count > 0) children_.reserve(static_cast<std::size_t>(count));
}

DisplayObjectPtr Sprite::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void Sprite::setChildIndex(const DisplayObject* child, int index) {
    const int old = getChildIndex(child);
    if (old < 0) return;
    // The index is the final position, counted after the child is taken out: moving A to 2 in A B
    // C leaves B C, then gives B C A. That is why the upper limit is one less than for adding.
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == old) return;
    DisplayObjectPtr keep = children_[static_cast<std::size_t>(old)];
    children_.erase(children_.begin() + old);
    children_.insert(children_.begin() + index, keep);
    requestRedraw();
}

void Sprite::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    // A node that is not a child gives -1, which the range check turns into no swap.
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void Sprite::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren() || a == b) return;
    std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
    requestRedraw();
}

DisplayObjectPtr Sprite::getChildByName(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name() == name) return child;
    return nullptr;
}

DisplayObjectPtr Sprite::findDescendant(std::string_view name) const {
    if (name.empty()) return nullptr; // unnamed nodes are not a name
    for (const auto& child : children_) {
        if (child->name() == name) return child;
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            if (auto found = sprite->findDescendant(name)) return found;
    }
    return nullptr;
}

// Climbs from the node towards the root, so the cost is its depth and not the size of this
// subtree. A sprite contains itself; null gives false.
bool Sprite::contains(const DisplayObject* node) const {
    for (; node; node = node->parent())
        if (node == this) return true;
    return false;
}

void Sprite::setClipRect(std::optional<Rect> rect) {
    if (clipRect_ == rect) return;
    clipRect_ = rect;
    requestRedraw();
}

void Sprite::flatten() {
    if (!snapshot_) snapshot_ = std::make_unique<RenderSnapshot>();
    snapshot_->clear();
    // Recorded under a default state and without the clip, so draw can apply the current state and
    // clip rectangle on replay. Changes to the children stay unseen until the next call.
    drawChildren(*snapshot_, RenderState{});
    requestRedraw();
}

void Sprite::unflatten() {
    if (!snapshot_) return;
    snapshot_.reset();
    requestRedraw();
}

Rect Sprite::getBounds(const DisplayObject* targetSpace) const {
    std::optional<Rect> bounds;
    for (const auto& child : children_) {
        const Rect b = child->getBounds(targetSpace);
        bounds = bounds ? bounds->united(b) : b;
    }
    const Matrix m = getTransformationMatrix(targetSpace);
    // Without children the bounds are a zero-size rectangle at this sprite's origin, mapped into
    // the target space.
    if (!bounds) {
        const Point origin = m.transform({0, 0});
        bounds = Rect{origin.x, origin.y, 0, 0};
    }
    if (clipRect_) return bounds->intersection(m.transformRect(*clipRect_));
    return *bounds;
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = children_[static_cast<std::size_t>(i)].get();
        const Matrix m = child->transformationMatrix();
        // A zero determinant, as with a scale of 0 on one axis, has no inverse to map the point
        // with, and such a child covers no area.
        if (m.a * m.d - m.b * m.c == 0) continue;
        // The point goes from this sprite's space into the child's: for a child moved by (10, 0),
        // (15, 5) becomes (5, 5).
        if (DisplayObject* hit = child->hitTest(m.inverted().transform(local))) return hit;
    }
    return nullptr;
}

void Sprite::draw(RenderSupport& support, const RenderState& state) {
    if (clipRect_) support.pushClip(state.matrix.transformRect(*clipRect_));
    if (snapshot_)
        snapshot_->replay(support, state);
    else
        drawChildren(support, state);
    // Must mirror the push above, or the clip would stay in force for whatever is drawn next.
    if (clipRect_) support.popClip();
}

void Sprite::drawChildren(RenderSupport& support, const RenderState& state) {
    const std::size_t n = children_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Nodes lie scattered on the heap and the walk is bound by their cache misses: ask early.
        if (i + 8 < n) {
            // Looks eight children ahead and touches three 64-byte steps of that node. With ten
            // children only the first two passes prefetch. It is a hint, so reading past the
            // object's end does no harm.
            const char* ahead = reinterpret_cast<const char*>(children_[i + 8].get());
            for (int line = 0; line < 192; line += 64)
                __builtin_prefetch(ahead + line);
        }
        children_[i]->render(support, state);
    }
}

} // namespace engine
