#pragma once
// A display object with children, drawn in index order (index 0 at the bottom) above the
// container's own content. Adding a child that has a parent moves it. Out-of-range indexes
// throw std::out_of_range; a null child, or adding a container into itself or into one of its
// descendants, throws std::invalid_argument.
//
// Events: ADDED goes to a child after it is added; a child that joins a tree under the stage,
// and each of its descendants, receive ADDED_TO_STAGE after it is added.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform::display {

class DisplayObjectContainer : public DisplayObject {
public:
    using Child = std::shared_ptr<DisplayObject>;
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    // Both return the child.
    Child addChild(Child child);
    Child addChildAt(Child child, int index);
    // A child that is not this container's throws std::invalid_argument.
    Child removeChild(const Child& child);
    Child removeChild(DisplayObject* child);
    Child removeChildAt(int index);
    void removeChildren();
    Child getChildAt(int index) const;
    // -1 when `child` is not a child of this container.
    int getChildIndex(const DisplayObject* child) const;
    int getChildIndex(const Child& child) const { return getChildIndex(child.get()); }
    // The first child of that name, or null.
    Child getChildByName(std::string_view name) const;
    void setChildIndex(const Child& child, int index);
    // Whether `object` is this container or one of its descendants.
    bool contains(const DisplayObject* object) const;
    bool contains(const Child& object) const { return contains(object.get()); }
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<Child>& children() const { return children_; }

    // When false, the container itself is the target of pointer events on its children.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    void addBounds(const Matrix& toTarget, bool withLines, BoundsBuilder& out) const override;
    bool hitTestTree(Point local) const override;
    bool isInteractive() const override { return true; }
    // The topmost object that receives a pointer event at `local` (own coordinates): a
    // descendant, this container, or null.
    DisplayObject* findMouseTarget(Point local);

protected:
    void renderChildren(DrawContext& ctx, const Matrix& toDevice) const override;
    bool hasChildren() const override { return !children_.empty(); }
    // Puts `child` at `index` and sends ADDED (and ADDED_TO_STAGE); for subclasses that keep
    // their own arrangement of children.
    void insertChild(const Child& child, int index);

private:
    void checkIndex(int index, int limit) const;
    // Keeps the area that a leaving child was drawn in, for the stage's next redraw.
    void noteLeaving(const DisplayObject& child);

    std::vector<Child> children_;
    bool mouseChildren_ = true;
    // Where children that left were last drawn, on which kept frame.
    struct LeftArea {
        PixelBox box;
        std::uint64_t frame = 0;
    };
    std::vector<LeftArea> leftAreas_;

    friend class Redraw;
};

// Sends `type` to `root` and to every descendant (depth first, in child order).
void dispatchToSubtree(DisplayObject& root, const char* type);

}  // namespace platform::display
