/*
 * Keeps a container's ordered child list and answers bounds, hit and pointer queries by walking
 * it. addChild and addChildAt check their arguments and take the child from any old parent, then
 * insertChild links it and sends the events. Removals end in removeChildAt, which unlinks the
 * child and records where it was last drawn for the next redraw. Points are tested from the top
 * child down, through inverted child matrices, while bounds and drawing run from the bottom up.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::display {

namespace {

// The listening objects are gathered before any is notified, so listeners may rearrange the tree
// without disturbing this walk. An object that no shared_ptr owns, or that is being destroyed, is
// left out, though its descendants are still visited.
void collectListening(DisplayObject& object, const char* type, std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (object.hasEventListener(type)) {
        std::shared_ptr<const DisplayObject> hold;
        if (object.keepAlive(hold) && hold) out.push_back(std::const_pointer_cast<DisplayObject>(hold));
    }
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) collectListening(*child, type, out);
    }
}

}  // namespace

void dispatchToSubtree(DisplayObject& root, const char* type) {
    std::vector<std::shared_ptr<DisplayObject>> listening;
    collectListening(root, type, listening);
    for (const auto& object : listening) {
        // Each object gets a fresh event, because dispatchEvent keeps a target that is already
        // set.
        Event e(type);
        object->dispatchEvent(e);
    }
}

DisplayObjectContainer::DisplayObjectContainer() { asContainer_ = this; }

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children may outlive the container through other owners, and parent_ is a raw pointer, so it
    // is cleared here.
    for (const auto& child : children_) child->parent_ = nullptr;
}

// The limit itself is allowed: insertion passes numChildren(), access passes numChildren() - 1. In
// an empty container the latter is -1, so every index throws.
void DisplayObjectContainer::checkIndex(int index, int limit) const {
    if (index < 0 || index > limit) {
        throw std::out_of_range("display child index " + std::to_string(index) + " outside 0.." +
                                std::to_string(limit));
    }
}

DisplayObjectContainer::Child DisplayObjectContainer::addChild(Child child) {
    int index = numChildren();
    // Adding an own child again moves it to the top, whose index is one less than the count: 2
    // with 3 children.
    if (child && child->parent() == this) index--;
    return addChildAt(std::move(child), index);
}

DisplayObjectContainer::Child DisplayObjectContainer::addChildAt(Child child, int index) {
    if (!child) throw std::invalid_argument("addChild of a null display object");
    auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
    if (child.get() == this || (asContainer && asContainer->contains(this))) {
        throw std::invalid_argument("a display object cannot be added into itself or its descendants");
    }
    if (child->parent() == this) {
        setChildIndex(child, index);
        return child;
    }
    // Checked before the child leaves its old parent, so a bad index changes neither container.
    checkIndex(index, numChildren());
    if (DisplayObjectContainer* old = child->parent()) old->removeChild(child);
    // The old parent's listeners may have changed this container meanwhile.
    if (child->parent()) return child;
    insertChild(child, std::min(index, numChildren()));
    return child;
}

void DisplayObjectContainer::insertChild(const Child& child, int index) {
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    child->invalidate();
    Event added(EventType::ADDED);
    child->dispatchEvent(added);
    // An ADDED listener may have moved or removed the child, so the second event needs it to be
    // still here.
    if (child->parent() == this && stage()) dispatchToSubtree(*child, EventType::ADDED_TO_STAGE);
}

DisplayObjectContainer::Child DisplayObjectContainer::removeChild(const Child& child) {
    return removeChild(child.get());
}

DisplayObjectContainer::Child DisplayObjectContainer::removeChild(DisplayObject* child) {
    int index = getChildIndex(child);
    if (index < 0) throw std::invalid_argument("removeChild of a display object that is not a child");
    return removeChildAt(index);
}

DisplayObjectContainer::Child DisplayObjectContainer::removeChildAt(int index) {
    checkIndex(index, numChildren() - 1);
    // This copy holds the child while its slot is erased, so noteLeaving and the caller get a live
    // object.
    Child child = children_[index];
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    noteLeaving(*child);
    return child;
}

void DisplayObjectContainer::noteLeaving(const DisplayObject& child) {
    const RedrawRecord& drawn = child.drawn_;
    if (drawn.frame == 0 || !drawn.shown || drawn.box.empty()) return;
    // A few areas are kept apart; beyond that they become one.
    constexpr std::size_t MOST = 8;
    // The kept areas share one frame: a child last drawn on a different frame drops the earlier
    // ones. Within a frame, eight leaving children give eight boxes, and a ninth widens the last
    // box to the union of both.
    if (!leftAreas_.empty() && leftAreas_.back().frame != drawn.frame) leftAreas_.clear();
    if (leftAreas_.size() < MOST) {
        leftAreas_.push_back({drawn.box, drawn.frame});
    } else {
        leftAreas_.back().box = leftAreas_.back().box.united(drawn.box);
    }
    noteChange(INSIDE_CHANGED);
}

void DisplayObjectContainer::removeChildren() {
    // Removal edits children_, so the loop runs over a copy.
    std::vector<Child> snapshot = children_;
    for (const auto& child : snapshot) {
        if (child->parent() == this) removeChild(child.get());
    }
}

DisplayObjectContainer::Child DisplayObjectContainer::getChildAt(int index) const {
    checkIndex(index, numChildren() - 1);
    return children_[index];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

DisplayObjectContainer::Child DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

void DisplayObjectContainer::setChildIndex(const Child& child, int index) {
    int current = getChildIndex(child.get());
    if (current < 0) throw std::invalid_argument("setChildIndex of a display object that is not a child");
    checkIndex(index, numChildren() - 1);
    if (index != current) child->invalidate();
    // Rotating shifts the children between the two places by one and keeps their order: in A B C
    // D, moving 3 to 1 gives A D B C, and moving 0 to 2 gives B C A D. An equal index rotates
    // nothing.
    auto first = children_.begin();
    if (index < current) {
        std::rotate(first + index, first + current, first + current + 1);
    } else {
        std::rotate(first + current, first + current + 1, first + index + 1);
    }
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* p = object; p; p = p->parent()) {
        if (p == this) return true;
    }
    return false;
}

void DisplayObjectContainer::addBounds(const Matrix& toTarget, bool withLines, BoundsBuilder& out) const {
    addContentBounds(toTarget, withLines, out);
    for (const auto& child : children_) {
        if (child->visible()) child->addBounds(child->matrix().concat(toTarget), withLines, out);
    }
}

bool DisplayObjectContainer::hitTestTree(Point local) const {
    if (!visible()) return false;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const DisplayObject& child = **it;
        Matrix m = child.matrix();
        // The point goes from this container's coordinates to the child's through the inverse, so
        // a child scaled to 0 cannot be hit.
        if (child.visible() && m.isInvertible() && child.hitTestTree(m.inverted().transformPoint(local))) return true;
    }
    return hitTestContent(local);
}

DisplayObject* DisplayObjectContainer::findMouseTarget(Point local) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject* child = it->get();
        Matrix m = child->matrix();
        if (!child->visible() || !m.isInvertible()) continue;
        Point childLocal = m.inverted().transformPoint(local);
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child)) {
            if (container->mouseChildren()) {
                // A null result lets the search go on to the siblings below. The container's own
                // mouseEnabled does not keep its descendants from being found.
                if (DisplayObject* target = container->findMouseTarget(childLocal)) return target;
            } else if (container->mouseEnabled() && container->hitTestTree(childLocal)) {
                return container;
            }
        } else if (child->mouseEnabled() && child->hitTestTree(childLocal)) {
            // Plain pictures take no pointer events of their own: the hit is this container's.
            if (child->isInteractive()) return child;
            // With the mouse disabled here, the loop goes on to the children below.
            if (mouseEnabled()) return this;
        }
    }
    if (mouseEnabled() && hitTestContent(local)) return this;
    return nullptr;
}

void DisplayObjectContainer::renderChildren(DrawContext& ctx, const Matrix& toDevice) const {
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->render(ctx, toDevice);
}

}  // namespace platform::display
