/*
 * Keeps the ordered child list and each child's parent_ link in step. Every insertion goes through
 * addChildAt, which first takes the child out of its old parent, so an object is listed once and
 * in one container only. Removals go through detach, which merely unlinks: owned_ is not touched,
 * so taking a child out does not destroy it. Bad indexes and wrong children throw before anything
 * is changed.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include <algorithm>

#include "platform/app/Error.hpp"

DisplayObjectContainer::~DisplayObjectContainer() {
    // Owned children die here and leave the list themselves; the rest stay alive.
    for (DisplayObject* c : children_) c->parent_ = nullptr;
    // The parent links are null by now, so a child destroyed by the next line does not call detach
    // on this container.
    children_.clear();
    owned_.clear();
}

void DisplayObjectContainer::detach(DisplayObject* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
}

DisplayObject* DisplayObjectContainer::addChild(DisplayObject* child) {
    if (!child) throw Error("addChild: null child");
    return addChildAt(child, numChildren());
}

DisplayObject* DisplayObjectContainer::addChildAt(DisplayObject* child, int index) {
    if (!child) throw Error("addChildAt: null child");
    // Refuses this container and its ancestors; a loop of parents would keep root() walking
    // forever.
    if (child == this || (child->asContainer() && child->asContainer()->contains(this)))
        throw Error("addChildAt: an object cannot be put inside itself");
    if (index < 0 || index > numChildren())
        throw Error("addChildAt: index " + std::to_string(index) + " out of range 0.." + std::to_string(numChildren()));
    if (child->parent_) child->parent_->detach(child);
    // Detaching a child already in this list shortens it, so the checked index may be one too far.
    // In [A, B, C], adding A at 3 leaves [B, C], and 3 is cut to 2, giving [B, C, A].
    std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(index), children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), child);
    child->parent_ = this;
    return child;
}

DisplayObject* DisplayObjectContainer::removeChild(DisplayObject* child) {
    if (!child || child->parent_ != this) throw Error("removeChild: the object is not a child of this container");
    detach(child);
    return child;
}

DisplayObject* DisplayObjectContainer::removeChildAt(int index) { return removeChild(getChildAt(index)); }

void DisplayObjectContainer::removeChildren() {
    while (!children_.empty()) detach(children_.back());
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) throw Error("getChildIndex: the object is not a child of this container");
    return static_cast<int>(it - children_.begin());
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    // Unlike in addChildAt, the count itself is refused: the index is the child's final place, so
    // the last one is count - 1.
    if (index < 0 || index >= numChildren())
        throw Error("setChildIndex: index " + std::to_string(index) + " out of range");
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, child);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw Error("getChildAt: index " + std::to_string(index) + " out of range");
    return children_[static_cast<std::size_t>(index)];
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (DisplayObject* c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

// Climbs from the object instead of searching down; a container contains itself, and null gives
// false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}
